/*
 * Implements the caches of exporter-announced names and of overlay-session attributes on the
 * stamped store they inherit. A Store passes the value on with its weight. A Fetch uses the stored
 * value only when the stamped lookup reports it fresh and otherwise makes up its own answer, so
 * attribute readers never get a null pointer.
 */
#include "decoder/nflow/cached/optiondata/optiondata.h"

#include "decoder/enum/cisco/cisco.h"

namespace ostrel::decoder::nflow::cached::optiondata {
namespace {

const Attrs& EmptyAttrs() {
  // Built once, even when first calls race; the record is const, so all misses can share it.
  static const Attrs empty = std::make_shared<const Record>();
  return empty;
}

}  // namespace

template <typename Index>
void TextCache<Index>::Store(const Index& index, std::string name) {
  // "blue" weighs 128 + 4 = 132 bytes. The size is read before the name is moved away.
  const size_t weight = kOptionEntryBytes + name.size();
  this->StoreStamped(index, std::move(name), weight);
}

template <typename Index>
std::string TextCache<Index>::Fetch(const Index& index) {
  std::string name;
  if (this->FetchStamped(index, name) == eviction::Found::kFresh) return name;
  if (fallback_ != nullptr) {
    if (std::optional<std::string_view> text = fallback_(index.ID)) return std::string(*text);
  }
  return "unlearned (" + std::to_string(index.ID) + ")";
}

// The member bodies are in this file, so a new tag needs a line here as well as its extern
// declaration, or its users fail to link.
template class TextCache<IdIndex<VrfTag>>;
template class TextCache<IdIndex<RuzuMeterClassTag>>;
template class TextCache<IdIndex<CiscoFwEventExtTag>>;
template class TextCache<IdIndex<CiscoFwZonePairTag>>;
template class TextCache<IdIndex<CiscoSdwanDropCauseTag>>;
template class TextCache<IdIndex<CiscoTrustSecSgtTag>>;

void CiscoSdwanTlocOverlaySess::Store(const CiscoSdwanTlocOverlaySessIndex& index,
                                      const Record& attrs) {
  StoreWith([&](Map& cache, int64_t now) {
    return eviction::detail::PutMerged(cache, index, attrs, kOptionEntryBytes + index.ID.size(),
                                       now, [](Record&) {});
  });
}

Attrs CiscoSdwanTlocOverlaySess::Fetch(const CiscoSdwanTlocOverlaySessIndex& index) {
  Attrs attrs;
  if (FetchStamped(index, attrs) == eviction::Found::kFresh && attrs) return attrs;
  return EmptyAttrs();
}

std::string HexText(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(bytes.size() * 2, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    // The high four bits come first: 0x7b gives '7', then 'b'.
    text[2 * i] = kDigits[bytes[i] >> 4];
    text[2 * i + 1] = kDigits[bytes[i] & 0x0f];
  }
  return text;
}

std::shared_ptr<CiscoFwEventExt> NewCiscoFwEventExt(const utils::clock::Clock& clock) {
  // The lambda must stay without captures, since only then does it convert to the plain function
  // pointer that Fallback is.
  return std::make_shared<CiscoFwEventExt>(
      clock, [](uint64_t code) { return enums::cisco::AsaFwExtEvent.Lookup(code); });
}

}  // namespace ostrel::decoder::nflow::cached::optiondata
