#include "record/packed.h"

#include <algorithm>
#include <cstring>

namespace ostrel::record {
namespace {

// The layout, all integers as base-128 varints (low bits first):
//
//   per record: base reference (0: none, else 1 + the base's place),
//               hidden-base mask, own entry count << 1 | same keys, then
//               each own entry:
//   per entry:  unless the record has the same keys as the one before it
//               (the same views in the same order), the key address as a
//               zigzag delta from the previous key's address and the key
//               length; then a tag byte and the payload.
//
// Keys live as long as the process and are interned close together, so a
// key costs about three bytes; and the records of a datagram mostly hold
// the same keys, which then cost nothing after its first record. Labels
// borrowed from the tables are kept as keys are, as deltas from the previous
// borrowed text. The buffer is made and read in this process only: it is
// never read from the network.
enum Tag : uint8_t {
  kUint,        // varint
  kInt,         // zigzag varint
  kDouble,      // 8 bytes
  kFloat,       // 4 bytes
  kFalse,       // nothing
  kTrue,        // nothing
  kIP,          // length byte, then up to 16 bytes
  kText,        // varint length, bytes: an inline or owned text
  kStaticText,  // zigzag pointer delta, varint length: a borrowed text
  kStrings,     // varint count, then each item: varint (length << 1 | borrowed),
                // then the pointer delta of a borrowed item or the bytes
  kUints,       // varint count, varints
  kBytes,       // varint count, bytes
  // From here the tag is an unsigned value itself: most numbers a record
  // holds (ports, indexes, small counters, codes) cost the tag byte alone.
  kSmallUint,
};
constexpr uint64_t kSmallUintMax = 0xFF - kSmallUint;

constexpr size_t kMaxVarint = 10;
// The most an entry takes beside its text and list bytes: the key's delta
// and length, the tag and a fixed payload (an address).
constexpr size_t kMaxEntryHead = 3 * kMaxVarint + 1 + 17;

uint64_t Zigzag(int64_t v) {
  return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63);
}
int64_t Unzigzag(uint64_t v) {
  return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1);
}
uint64_t Address(const void* at) {
  return reinterpret_cast<uint64_t>(at);
}

class Writer {
 public:
  explicit Writer(std::vector<uint8_t>& buffer) : buffer_(buffer) {
    if (buffer_.size() < 4096) buffer_.resize(4096);
    at_ = buffer_.data();
    end_ = at_ + buffer_.size();
  }

  // Makes room for `n` more bytes.
  void Room(size_t n) {
    if (static_cast<size_t>(end_ - at_) >= n) [[likely]] return;
    const size_t used = Used();
    buffer_.resize(std::max(buffer_.size() * 2, used + n));
    at_ = buffer_.data() + used;
    end_ = buffer_.data() + buffer_.size();
  }
  size_t Used() const { return static_cast<size_t>(at_ - buffer_.data()); }

  // These write into room made before.
  void Varint(uint64_t v) {
    while (v >= 0x80) {
      *at_++ = static_cast<uint8_t>(v | 0x80);
      v >>= 7;
    }
    *at_++ = static_cast<uint8_t>(v);
  }
  void Byte(uint8_t b) { *at_++ = b; }
  void Raw(const void* from, size_t n) {
    if (n != 0) std::memcpy(at_, from, n);
    at_ += n;
  }

  // Makes its own room.
  void Delta(uint64_t address, uint64_t& previous) {
    Varint(Zigzag(static_cast<int64_t>(address - previous)));
    previous = address;
  }
  void PutText(const Text& text, bool tagged) {
    const std::string_view view = text.view();
    Room(2 * kMaxVarint + 1 + view.size());
    const bool borrowed = text.storage() == Text::Storage::kStatic;
    if (tagged) {
      Byte(borrowed ? kStaticText : kText);
      if (borrowed) {
        Delta(Address(view.data()), static_text_);
        Varint(view.size());
        return;
      }
      Varint(view.size());
    } else {
      Varint(view.size() << 1 | (borrowed ? 1 : 0));
      if (borrowed) {
        Delta(Address(view.data()), static_text_);
        return;
      }
    }
    Raw(view.data(), view.size());
  }

  void Entry(const RecordEntry& entry, bool same_key) {
    Room(kMaxEntryHead);
    if (!same_key) {
      const Key key = entry.first.view();
      Delta(Address(key.data()), key_);
      Varint(key.size());
    }
    const Value& value = entry.second;
    switch (value.kind()) {
      case Value::Kind::kUint: {
        const uint64_t v = *value.If<uint64_t>();
        if (v <= kSmallUintMax) {
          Byte(static_cast<uint8_t>(kSmallUint + v));
        } else {
          Byte(kUint);
          Varint(v);
        }
        return;
      }
      case Value::Kind::kInt:
        Byte(kInt);
        Varint(Zigzag(*value.If<int64_t>()));
        return;
      case Value::Kind::kDouble:
        Byte(kDouble);
        Raw(value.If<double>(), sizeof(double));
        return;
      case Value::Kind::kFloat:
        Byte(kFloat);
        Raw(value.If<float>(), sizeof(float));
        return;
      case Value::Kind::kBool:
        Byte(*value.If<bool>() ? kTrue : kFalse);
        return;
      case Value::Kind::kIP: {
        const IPAddr& ip = *value.If<IPAddr>();
        Byte(kIP);
        Byte(ip.len);
        Raw(ip.bytes.data(), ip.Span().size());
        return;
      }
      case Value::Kind::kText:
        PutText(*value.If<Text>(), true);
        return;
      case Value::Kind::kStrings: {
        const Strings& items = *value.If<Strings>();
        Byte(kStrings);
        Varint(items.size());
        for (const Text& item : items) PutText(item, false);
        return;
      }
      case Value::Kind::kUints: {
        const Uints& items = *value.If<Uints>();
        Byte(kUints);
        Varint(items.size());
        Room(items.size() * kMaxVarint);
        for (const uint64_t item : items) Varint(item);
        return;
      }
      case Value::Kind::kBytes: {
        const Bytes& bytes = *value.If<Bytes>();
        Byte(kBytes);
        Varint(bytes.size());
        Room(bytes.size());
        Raw(bytes.data(), bytes.size());
        return;
      }
    }
  }

 private:
  std::vector<uint8_t>& buffer_;
  uint8_t* at_;
  uint8_t* end_;
  uint64_t key_ = 0;          // the previous key's address
  uint64_t static_text_ = 0;  // the previous borrowed text's address
};

class Reader {
 public:
  explicit Reader(const uint8_t* at) : at_(at) {}

  uint64_t Varint() {
    uint64_t v = *at_++;
    if (v < 0x80) [[likely]] return v;
    v &= 0x7F;
    for (int shift = 7;; shift += 7) {
      const uint64_t b = *at_++;
      v |= (b & 0x7F) << shift;
      if (b < 0x80) return v;
    }
  }
  uint8_t Byte() { return *at_++; }
  void Raw(void* to, size_t n) {
    if (n != 0) std::memcpy(to, at_, n);
    at_ += n;
  }
  std::string_view View(size_t n) {
    const auto* at = reinterpret_cast<const char*>(at_);
    at_ += n;
    return {at, n};
  }
  const char* Delta(uint64_t& previous) {
    previous += static_cast<uint64_t>(Unzigzag(Varint()));
    return reinterpret_cast<const char*>(previous);
  }

  Value Item(uint8_t tag) {
    if (tag >= kSmallUint) return Value(uint64_t{tag} - kSmallUint);
    switch (tag) {
      case kUint:
        return Value(Varint());
      case kInt:
        return Value(Unzigzag(Varint()));
      case kDouble: {
        double v;
        Raw(&v, sizeof v);
        return Value(v);
      }
      case kFloat: {
        float v;
        Raw(&v, sizeof v);
        return Value(v);
      }
      case kFalse:
        return Value(false);
      case kTrue:
        return Value(true);
      case kIP: {
        IPAddr ip;
        ip.len = Byte();
        Raw(ip.bytes.data(), ip.Span().size());
        return Value(ip);
      }
      case kText:
        return Value(Text(View(Varint())));
      case kStaticText: {
        const char* at = Delta(static_text_);
        return Value(Text::Static({at, Varint()}));
      }
      case kStrings: {
        Strings items(Varint());
        for (Text& item : items) {
          const uint64_t head = Varint();
          if ((head & 1) != 0) {
            item = Text::Static({Delta(static_text_), head >> 1});
          } else {
            item = Text(View(head >> 1));
          }
        }
        return Value(std::move(items));
      }
      case kUints: {
        Uints items(Varint());
        for (uint64_t& item : items) item = Varint();
        return Value(std::move(items));
      }
      case kBytes: {
        const size_t n = Varint();
        Bytes bytes(at_, at_ + n);
        at_ += n;
        return Value(std::move(bytes));
      }
      default:
        return Value();
    }
  }

  RecordEntry Entry(const RecordEntry* same_key) {
    if (same_key != nullptr) return RecordEntry(same_key->first, Item(Byte()));
    const char* at = Delta(key_);
    const Key key(at, Varint());
    return RecordEntry(EntryKey(key), Item(Byte()));
  }

 private:
  const uint8_t* at_;
  uint64_t key_ = 0;
  uint64_t static_text_ = 0;
};

// Bases are looked up among this many distinct ones; a batch of more (no
// decoder makes one) keeps a reference per record beyond them, so that a
// batch never costs a search per record over all its bases.
constexpr size_t kSearchedBases = 16;

// Whether `a` and `b` hold the same key views in the same order.
bool SameKeys(std::span<const RecordEntry> a, std::span<const RecordEntry> b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const Key x = a[i].first.view();
    const Key y = b[i].first.view();
    if (x.data() != y.data() || x.size() != y.size()) return false;
  }
  return true;
}

}  // namespace

PackedRecords RecordPacker::Pack(std::span<const Record> records) {
  PackedRecords packed;
  Writer out(scratch_);
  const Record::Base* last = nullptr;
  uint64_t last_ref = 0;
  std::span<const RecordEntry> previous;  // the own entries of the record before
  for (const Record& record : records) {
    const Record::SharedBase& base = record.SharedBaseOf();
    if (base == nullptr) {
      last_ref = 0;
      last = nullptr;
    } else if (base.get() != last) {
      last = base.get();
      last_ref = 0;
      if (packed.base_ == nullptr) {
        packed.base_ = base;
        last_ref = 1;
      } else if (packed.base_ == base) {
        last_ref = 1;
      } else {
        auto& more = packed.more_bases_;
        const size_t searched = std::min(more.size(), kSearchedBases);
        for (size_t i = 0; i < searched; ++i) {
          if (more[i] == base) {
            last_ref = i + 2;
            break;
          }
        }
        if (last_ref == 0) {
          more.push_back(base);
          last_ref = more.size() + 1;
        }
      }
    }
    const std::span<const RecordEntry> own = record.OwnEntries();
    const bool same_keys = !own.empty() && SameKeys(own, previous);
    out.Room(3 * kMaxVarint);
    out.Varint(last_ref);
    out.Varint(last_ref != 0 ? record.HiddenBaseMask() : 0);
    out.Varint(own.size() << 1 | (same_keys ? 1 : 0));
    for (const RecordEntry& entry : own) out.Entry(entry, same_keys);
    previous = own;
  }
  packed.size_ = out.Used();
  packed.count_ = records.size();
  packed.bytes_ = std::make_unique_for_overwrite<uint8_t[]>(packed.size_);
  std::memcpy(packed.bytes_.get(), scratch_.data(), packed.size_);
  if (scratch_.size() > kKeptScratch) {
    scratch_.clear();
    scratch_.shrink_to_fit();
  }
  return packed;
}

const Record::SharedBase* PackedRecords::BaseOf(uint64_t ref) const {
  if (ref == 0) return nullptr;
  if (ref == 1) return &base_;
  return &more_bases_[ref - 2];
}

void PackedRecords::UnpackInto(RecordBatch& out) const {
  out.reserve(out.size() + count_);
  Reader in(bytes_.get());
  for (size_t r = 0; r < count_; ++r) {
    const Record::SharedBase* base = BaseOf(in.Varint());
    const uint64_t hidden = in.Varint();
    const uint64_t head = in.Varint();
    const size_t n = head >> 1;
    // The record before, whose keys this one repeats.
    const RecordEntry* same = (head & 1) != 0 ? out.back().OwnEntries().data() : nullptr;
    std::vector<RecordEntry> own;
    own.reserve(n);
    for (size_t i = 0; i < n; ++i) own.push_back(in.Entry(same != nullptr ? same + i : nullptr));
    out.push_back(Record::FromParts(base != nullptr ? *base : Record::SharedBase(), hidden,
                                    std::move(own), same != nullptr ? &out.back() : nullptr));
  }
}

}  // namespace ostrel::record
