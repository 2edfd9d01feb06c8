#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ostrel::decoder::nflow::enrich {

// What a function of a text answered, remembered by the text's address and
// length: for the texts a record's fields carry (field names, enrichment
// tags, record keys), which are views of storage that lives as long as the
// process and repeat from record to record. A hit costs two compares where
// the function would compare texts. Direct-mapped, so a clash only costs
// asking the function again. Meant to be kept by one task: it takes no
// lock.
template <typename T, size_t kSlots = 256>
class TextMemo {
  static_assert((kSlots & (kSlots - 1)) == 0, "a power of two");

 public:
  template <typename Compute>
  T Get(std::string_view text, Compute&& compute) {
    Slot& slot = slots_[SlotOf(text.data())];
    if (slot.data != text.data() || slot.size != text.size() || slot.data == nullptr) {
      slot.value = compute(text);
      slot.data = text.data();
      slot.size = text.size();
    }
    return slot.value;
  }

 private:
  struct Slot {
    const char* data = nullptr;
    size_t size = 0;
    T value{};
  };
  // Texts interned one after another sit a few dozen bytes apart: a
  // multiplicative hash spreads them over all the slots, where the low bits
  // of their addresses would crowd them into a few.
  static size_t SlotOf(const char* data) {
    const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(data));
    return static_cast<size_t>((address * 0x9E3779B97F4A7C15ULL) >> 40) & (kSlots - 1);
  }
  std::array<Slot, kSlots> slots_{};
};

}  // namespace ostrel::decoder::nflow::enrich
