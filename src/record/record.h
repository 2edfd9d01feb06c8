#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iosfwd>
#include <iterator>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "net/addr.h"

namespace ostrel::record {

// A record key. Keys are views of storage that lives as long as the process:
// string literals, or texts interned once with InternKey when a table, a
// template or a user file is read. A record therefore never allocates for a key.
using Key = std::string_view;

// Returns a view of a process-lifetime copy of `text`; equal texts share one
// copy. Thread-safe. Meant for keys built while learning tables and
// templates, not per record.
Key InternKey(std::string_view text);

// A key as a record's entry holds it: the view's address and length packed
// into one word, so that an entry takes 32 bytes. It reads as the Key it was
// made from (and converts to one). A key of 65,535 bytes or more, or one at
// an address beyond 48 bits, is held through a process-lifetime copy of its
// view, made once per such key.
class EntryKey {
 public:
  EntryKey() noexcept = default;
  EntryKey(Key key) : word_(Pack(key)) {}                            // NOLINT
  EntryKey(const char* key) : EntryKey(Key(key)) {}                  // NOLINT
  EntryKey(const std::string& key) : EntryKey(Key(key)) {}           // NOLINT

  Key view() const noexcept {
    const uint64_t length = word_ >> kLengthShift;
    const auto* at = reinterpret_cast<const char*>(word_ & kAddressMask);
    if (length != kLong) [[likely]] return {at, static_cast<size_t>(length)};
    return *reinterpret_cast<const Key*>(at);
  }
  operator Key() const noexcept { return view(); }  // NOLINT

  const char* data() const noexcept { return view().data(); }
  size_t size() const noexcept { return view().size(); }
  size_t length() const noexcept { return size(); }
  bool empty() const noexcept { return size() == 0; }
  const char* begin() const noexcept { return data(); }
  const char* end() const noexcept { return data() + size(); }
  char operator[](size_t i) const noexcept { return view()[i]; }
  char front() const noexcept { return view().front(); }
  char back() const noexcept { return view().back(); }
  Key substr(size_t pos = 0, size_t n = Key::npos) const { return view().substr(pos, n); }
  template <typename... A>
  size_t find(A&&... a) const noexcept {
    return view().find(std::forward<A>(a)...);
  }
  template <typename... A>
  size_t rfind(A&&... a) const noexcept {
    return view().rfind(std::forward<A>(a)...);
  }
  template <typename A>
  bool starts_with(A&& a) const noexcept {
    return view().starts_with(std::forward<A>(a));
  }
  template <typename A>
  bool ends_with(A&& a) const noexcept {
    return view().ends_with(std::forward<A>(a));
  }
  int compare(Key other) const noexcept { return view().compare(other); }

  friend bool operator==(const EntryKey& a, const EntryKey& b) noexcept {
    return a.word_ == b.word_ || a.view() == b.view();
  }
  friend bool operator==(const EntryKey& a, Key b) noexcept { return a.view() == b; }
  friend bool operator==(const EntryKey& a, const char* b) noexcept { return a.view() == b; }
  friend bool operator==(const EntryKey& a, const std::string& b) noexcept {
    return a.view() == Key(b);
  }
  friend std::strong_ordering operator<=>(const EntryKey& a, const EntryKey& b) noexcept {
    return a.view() <=> b.view();
  }
  friend std::strong_ordering operator<=>(const EntryKey& a, Key b) noexcept {
    return a.view() <=> b;
  }
  friend std::strong_ordering operator<=>(const EntryKey& a, const char* b) noexcept {
    return a.view() <=> Key(b);
  }
  friend std::strong_ordering operator<=>(const EntryKey& a, const std::string& b) noexcept {
    return a.view() <=> Key(b);
  }

 private:
  static constexpr int kLengthShift = 48;
  static constexpr uint64_t kAddressMask = (uint64_t{1} << kLengthShift) - 1;
  static constexpr uint64_t kLong = 0xFFFF;  // the address is that of a Key

  static uint64_t Pack(Key key) {
    const auto address = reinterpret_cast<uint64_t>(key.data());
    if (key.size() < kLong && (address & ~kAddressMask) == 0) [[likely]] {
      return address | uint64_t{key.size()} << kLengthShift;
    }
    return PackLong(key);
  }
  static uint64_t PackLong(Key key);

  friend class Record;  // compares record layouts a word per key
  uint64_t word_ = 0;
};

std::ostream& operator<<(std::ostream& os, const EntryKey& key);

class Text;

// Room for the longer texts that one thread makes for record after record
// (the flow identifiers): slabs of kSlabBytes, each handed out text by text
// and freed when the last text in it goes, whichever thread lets it go. A
// text from a pool costs no allocation of its own; a slab costs one for
// some thirty of them. A slab lives as long as any of its texts, so a
// record kept long after its neighbours holds at most a slab beyond its
// own texts. Not shared between threads; the texts are, as any text is.
class TextPool {
 public:
  static constexpr size_t kSlabBytes = 1024;
  // Longer texts are owned as ever: a slab holds a few dozen texts.
  static constexpr size_t kMostPooled = 128;

  TextPool() = default;
  TextPool(const TextPool&) = delete;
  TextPool& operator=(const TextPool&) = delete;
  // The texts handed out stay good: each holds its slab.
  ~TextPool() { Retire(); }

 private:
  friend class Text;
  // The head of a slab. Its count starts at kReserve, far above what a
  // slab can hand out, so that handing out a text needs no atomic add:
  // when the slab is full the pool gives back what it did not hand out,
  // and texts let go of it one by one.
  struct Slab {
    std::atomic<uint32_t> refs;
  };
  static constexpr uint32_t kReserve = uint32_t{1} << 30;
  static constexpr size_t kHead = 8;

  // Room for `n` bytes, or null when a text of `n` bytes is not pooled.
  char* Take(size_t n) {
    if (n > kMostPooled) return nullptr;
    if (slab_ == nullptr || used_ + n > kSlabBytes) Renew();
    char* at = reinterpret_cast<char*>(slab_) + used_;
    used_ += n;
    ++given_;
    return at;
  }
  void Renew();
  void Retire() noexcept;
  // Slabs are aligned to their size: a text's bytes lead to their slab.
  static Slab* SlabOf(const char* at) noexcept {
    return reinterpret_cast<Slab*>(reinterpret_cast<uintptr_t>(at) & ~(kSlabBytes - 1));
  }
  static void Free(Slab* slab) noexcept;

  Slab* slab_ = nullptr;
  size_t used_ = 0;
  uint32_t given_ = 0;  // texts of slab_ handed out
};

// A text value in 16 bytes, held one of four ways:
//   - inline, up to 15 bytes: most texts a flow carries (addresses, labels,
//     short names) cost no allocation;
//   - borrowed, through Text::Static: a view of text that lives as long as
//     the process (the label tables, interned keys, literals), never copied;
//   - owned: a heap copy of a longer text;
//   - pooled, through Text::Build with a TextPool: a longer text in a slab
//     of the pool, which it keeps alive; copies share it.
// Every other way in copies, so a Text never borrows by accident. Copies of
// an owned text copy it; copies of a borrowed one borrow the same storage.
class Text {
 public:
  static constexpr size_t kInlineMax = 15;

  Text() noexcept { SetInline(0); }
  Text(std::string_view text) { Assign(text); }                    // NOLINT: copies
  Text(const char* text) : Text(std::string_view(text)) {}         // NOLINT: copies
  Text(const std::string& text) : Text(std::string_view(text)) {}  // NOLINT: copies

  // Borrows `text`, which must outlive every record that may hold it.
  static Text Static(std::string_view text) noexcept {
    Text t;
    t.SetFar(text.data(), text.size(), kStatic);
    return t;
  }

  // A text of `size` bytes that `fill(char*)` writes in place: built once,
  // without a std::string in between.
  template <typename Fill>
  static Text Build(size_t size, Fill&& fill) {
    Text t;
    // Most texts built are short: held inline, they need no call.
    char* at = size <= kInlineMax ? t.SetInlineAt(size) : t.Allocate(size);
    fill(at);
    return t;
  }
  // An inline text of `size` bytes (at most kInlineMax) whose bytes are
  // those of `low` and then `high` as they lie in memory (bytes past the
  // size are ignored): a text put together in registers goes into place in
  // one store, as a copy reads it back, not in pieces that the copy would
  // have to wait for.
  static Text InlineOfWords(uint64_t low, uint64_t high, size_t size) noexcept {
    Text t;
    if constexpr (std::endian::native == std::endian::little) {
      high = (high & 0x00FFFFFFFFFFFFFFULL) | uint64_t{kInline | size} << 56;
    } else {
      high = (high & ~uint64_t{0xFF}) | (kInline | size);
    }
    using Pair = uint64_t __attribute__((vector_size(16)));
    const Pair words = {low, high};
    std::memcpy(t.bytes_, &words, sizeof words);
    return t;
  }
  // The same, a longer text taking its room from `pool` (an owned one
  // when it is too long for a slab).
  template <typename Fill>
  static Text Build(size_t size, Fill&& fill, TextPool& pool) {
    Text t;
    char* at = t.AllocateFrom(pool, size);
    fill(at);
    return t;
  }

  Text(const Text& other) { CopyFrom(other); }
  Text(Text&& other) noexcept {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    other.SetInline(0);
  }
  Text& operator=(const Text& other) {
    if (this != &other) {
      Release();
      CopyFrom(other);
    }
    return *this;
  }
  Text& operator=(Text&& other) noexcept {
    if (this != &other) {
      Release();
      std::memcpy(bytes_, other.bytes_, sizeof bytes_);
      other.SetInline(0);
    }
    return *this;
  }
  ~Text() { Release(); }

  std::string_view view() const noexcept {
    if (Tag() == kInline) return {bytes_, InlineSize()};
    return {FarData(), FarSize()};
  }
  operator std::string_view() const noexcept { return view(); }  // NOLINT
  const char* data() const noexcept { return view().data(); }
  size_t size() const noexcept { return view().size(); }
  bool empty() const noexcept { return size() == 0; }
  std::string str() const { return std::string(view()); }

  // How the text is held; for tests and measurements. A pooled text is
  // owned as its readers see it: held out of line, and kept by the text.
  enum class Storage : uint8_t { kInline, kStatic, kOwned };
  Storage storage() const noexcept {
    const uint8_t tag = Tag();
    return tag == kInline ? Storage::kInline : tag == kStatic ? Storage::kStatic : Storage::kOwned;
  }
  // Whether copies copy heap bytes; an inline or borrowed text is copied
  // as its 16 bytes.
  bool Owned() const noexcept { return Tag() == kOwned; }
  // Whether the text is in a pool's slab.
  bool Pooled() const noexcept { return Tag() == kPooled; }
  // Whether a copy or the end of the text does more than copy or drop its
  // 16 bytes: it is owned or pooled.
  bool Keeps() const noexcept { return (Tag() & kKeeps) != 0; }

  friend bool operator==(const Text& a, const Text& b) noexcept { return a.view() == b.view(); }
  friend bool operator==(const Text& a, std::string_view b) noexcept { return a.view() == b; }
  friend bool operator==(const Text& a, const char* b) noexcept {
    return a.view() == std::string_view(b);
  }
  friend bool operator==(const Text& a, const std::string& b) noexcept {
    return a.view() == std::string_view(b);
  }
  friend std::strong_ordering operator<=>(const Text& a, const Text& b) noexcept {
    return a.view() <=> b.view();
  }

 private:
  // bytes_[15] is the tag byte: the holding in its top two bits, the length
  // of an inline text in the low four. A borrowed or owned text keeps its
  // pointer in bytes_[0..7] and its length in bytes_[8..11]: texts come from
  // datagrams and tables, far below 4 GiB.
  static constexpr uint8_t kInline = 0x00;
  static constexpr uint8_t kStatic = 0x40;
  static constexpr uint8_t kOwned = 0x80;
  static constexpr uint8_t kPooled = 0xC0;
  static constexpr uint8_t kKeeps = 0x80;  // the bit owned and pooled share

  uint8_t Tag() const noexcept { return static_cast<uint8_t>(bytes_[15]) & 0xC0; }
  size_t InlineSize() const noexcept { return static_cast<uint8_t>(bytes_[15]) & 0x0F; }
  const char* FarData() const noexcept {
    const char* p;
    std::memcpy(&p, bytes_, sizeof p);
    return p;
  }
  size_t FarSize() const noexcept {
    uint32_t n;
    std::memcpy(&n, bytes_ + 8, sizeof n);
    return n;
  }
  void SetInline(size_t n) noexcept { bytes_[15] = static_cast<char>(kInline | n); }
  char* SetInlineAt(size_t n) noexcept {
    SetInline(n);
    return bytes_;
  }
  void SetFar(const char* p, size_t n, uint8_t tag) noexcept {
    // Two whole words: the pointer, then the length with the tag in byte 15.
    const uint64_t length = static_cast<uint32_t>(n);
    uint64_t w1;
    if constexpr (std::endian::native == std::endian::little) {
      w1 = length | uint64_t{tag} << 56;
    } else {
      w1 = length << 32 | tag;
    }
    // One 16-byte store, which is how a copy reads a Text back.
    using Pair = uint64_t __attribute__((vector_size(16)));
    const Pair words = {reinterpret_cast<uint64_t>(p), w1};
    std::memcpy(bytes_, &words, sizeof words);
  }
  char* Allocate(size_t n);  // room for n bytes, inline or owned
  // Room for n bytes, inline, pooled or owned.
  char* AllocateFrom(TextPool& pool, size_t n) {
    if (n <= kInlineMax) return Allocate(n);
    char* at = pool.Take(n);
    if (at == nullptr) return Allocate(n);
    SetFar(at, n, kPooled);
    return at;
  }
  void Assign(std::string_view text);
  // An inline or borrowed text is copied as its 16 bytes, without a call.
  void CopyFrom(const Text& other) {
    if (other.Keeps()) return CopyKept(other);
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
  }
  void CopyKept(const Text& other);  // of an owned or pooled text
  void Release() noexcept {
    if (Keeps()) ReleaseOwned();
  }
  void ReleaseOwned() noexcept;  // of an owned or pooled text

  alignas(8) char bytes_[16];
};

void PrintTo(const Text& text, std::ostream* os);

// An IP address value: its 4 or 16 raw bytes, or a field's other length
// kept so that encoders can refuse it (net/addr.h).
using IPAddr = net::IPAddr;

using Bytes = std::vector<uint8_t>;
using Strings = std::vector<Text>;
using Uints = std::vector<uint64_t>;

// A record value: one of uint64_t, int64_t, double, float, bool, Text,
// IPAddr, Strings, Uints or Bytes, in 24 bytes. The lists live out of line
// behind one owning pointer (a copy copies them); everything else is held in
// place. Read it as a std::variant is read: get_if<T>(&value),
// holds_alternative<T>(value), visit(f, value).
//
// (A std::variant of the same alternatives takes 32 bytes: its index cannot
// share the padding after the 17 bytes of an IPAddr.)
class Value {
 public:
  // The kinds from kText on own something that a copy or a destruction must
  // look after.
  enum class Kind : uint8_t {
    kUint,
    kInt,
    kDouble,
    kFloat,
    kBool,
    kIP,
    kText,
    kStrings,
    kUints,
    kBytes,
  };

  Value() noexcept : Value(uint64_t{0}) {}
  Value(uint64_t v) noexcept { PutScalar<uint64_t>(v); }  // NOLINT
  Value(int64_t v) noexcept { PutScalar<int64_t>(v); }    // NOLINT
  Value(double v) noexcept { PutScalar<double>(v); }      // NOLINT
  Value(float v) noexcept { PutScalar<float>(v); }        // NOLINT
  Value(bool v) noexcept { PutScalar<bool>(v); }          // NOLINT
  // Other integer types widen to the 64-bit type of their signedness.
  template <std::integral I>
  requires(!std::same_as<I, bool> && !std::same_as<I, uint64_t> && !std::same_as<I, int64_t>)
      Value(I v)
  noexcept {  // NOLINT
    if constexpr (std::is_signed_v<I>) {
      PutScalar<int64_t>(static_cast<int64_t>(v));
    } else {
      PutScalar<uint64_t>(static_cast<uint64_t>(v));
    }
  }
  Value(Text v) noexcept { PutText(std::move(v)); }  // NOLINT
  // These copy the text (Text::Static borrows).
  Value(std::string_view v) : Value(Text(v)) {}    // NOLINT
  Value(const char* v) : Value(Text(v)) {}         // NOLINT
  Value(const std::string& v) : Value(Text(v)) {}  // NOLINT
  // Any other pointer would silently turn into a bool.
  Value(const void*) = delete;
  Value(const IPAddr& v) noexcept { PutIP(v); }          // NOLINT
  // The address of `N` bytes (4 or 16) at `at`, as Value(IPAddr) of those
  // bytes holds it: its words made from the loads themselves, not read
  // back from an IPAddr put together on the stack, whose parts they would
  // have to wait for.
  template <size_t N>
  static Value AddressAt(const uint8_t* at) noexcept {
    static_assert(N == 4 || N == 16);
    uint64_t w0 = 0;
    uint64_t w1 = 0;
    if constexpr (N == 4) {
      std::memcpy(&w0, at, 4);
    } else {
      std::memcpy(&w0, at, 8);
      std::memcpy(&w1, at + 8, 8);
    }
    Value value;
    value.StoreWords(w0, w1, Tail(N, Kind::kIP));
    return value;
  }
  Value(Strings v) { PutBoxed<Strings>(std::move(v)); }  // NOLINT
  Value(Uints v) { PutBoxed<Uints>(std::move(v)); }      // NOLINT
  Value(Bytes v) { PutBoxed<Bytes>(std::move(v)); }      // NOLINT

  Value(const Value& other) { CopyFrom(other); }
  Value(Value&& other) noexcept { MoveFrom(other); }
  Value& operator=(const Value& other) {
    if (this != &other) {
      Value copy(other);
      Destroy();
      MoveFrom(copy);
    }
    return *this;
  }
  Value& operator=(Value&& other) noexcept {
    if (this != &other) {
      Destroy();
      MoveFrom(other);
    }
    return *this;
  }
  ~Value() { Destroy(); }

  Kind kind() const noexcept { return static_cast<Kind>(bytes_[kKindAt]); }

  template <typename T>
  static constexpr Kind KindOf() {
    if constexpr (std::is_same_v<T, uint64_t>)
      return Kind::kUint;
    else if constexpr (std::is_same_v<T, int64_t>)
      return Kind::kInt;
    else if constexpr (std::is_same_v<T, double>)
      return Kind::kDouble;
    else if constexpr (std::is_same_v<T, float>)
      return Kind::kFloat;
    else if constexpr (std::is_same_v<T, bool>)
      return Kind::kBool;
    else if constexpr (std::is_same_v<T, Text>)
      return Kind::kText;
    else if constexpr (std::is_same_v<T, IPAddr>)
      return Kind::kIP;
    else if constexpr (std::is_same_v<T, Strings>)
      return Kind::kStrings;
    else if constexpr (std::is_same_v<T, Uints>)
      return Kind::kUints;
    else if constexpr (std::is_same_v<T, Bytes>)
      return Kind::kBytes;
    else
      static_assert(sizeof(T) == 0, "not a record value type");
  }

  // The held T, or nullptr when the value holds another type.
  template <typename T>
  const T* If() const noexcept {
    if (kind() != KindOf<T>()) return nullptr;
    return Ptr<T>();
  }
  template <typename T>
  T* If() {
    if (kind() != KindOf<T>()) return nullptr;
    // A text may be given an owned one through the pointer: from now on
    // its end looks at how it is held.
    if constexpr (std::is_same_v<T, Text>) bytes_[kKeepsAt] = 1;
    // A list others hold too is changed in a copy of its own.
    if constexpr (std::is_same_v<T, Strings>) {
      if (SharedOf() != nullptr) [[unlikely]] Unshare();
    }
    return const_cast<T*>(std::as_const(*this).Ptr<T>());
  }

  // Calls `f` with the held value (as const T&) and returns what it returns.
  template <typename F>
  decltype(auto) Visit(F&& f) const {
    switch (kind()) {
      case Kind::kInt:
        return f(*Ptr<int64_t>());
      case Kind::kDouble:
        return f(*Ptr<double>());
      case Kind::kFloat:
        return f(*Ptr<float>());
      case Kind::kBool:
        return f(*Ptr<bool>());
      case Kind::kText:
        return f(*Ptr<Text>());
      case Kind::kIP:
        return f(*Ptr<IPAddr>());
      case Kind::kStrings:
        return f(*Ptr<Strings>());
      case Kind::kUints:
        return f(*Ptr<Uints>());
      case Kind::kBytes:
        return f(*Ptr<Bytes>());
      case Kind::kUint:
        break;
    }
    return f(*Ptr<uint64_t>());
  }

  // Equal when both hold the same type with equal values.
  friend bool operator==(const Value& a, const Value& b);

 private:
  template <typename T>
  static constexpr bool kBoxed =
      std::is_same_v<T, Strings> || std::is_same_v<T, Uints> || std::is_same_v<T, Bytes>;

  // bytes_[0..16] hold the value, bytes_[22] whether its end may free
  // something, bytes_[23] its kind. Every way in stores whole 8-byte words,
  // and a move copies three words: a value built just before Set moves it
  // into the record reads back exactly what the stores wrote, which the
  // processor forwards without waiting.
  //
  // The byte of its own lets the end of a record, which reads some fifty
  // values that mostly free nothing, tell them apart by one byte each
  // rather than by the kind and then the text's holding.
  static constexpr size_t kKeepsAt = 22;
  static constexpr size_t kKindAt = 23;
  // The last word: `low` in byte 16, `keeps` in byte 22, `kind` in byte 23.
  static constexpr uint64_t Tail(uint8_t low, Kind kind, bool keeps = false) {
    const uint64_t top = uint64_t{static_cast<uint8_t>(kind)} << 8 | uint64_t{keeps};
    if constexpr (std::endian::native == std::endian::little) {
      return uint64_t{low} | top << 48;
    } else {
      return uint64_t{low} << 56 | top;
    }
  }
  // The first two words go as one 16-byte store, which is how the compiler
  // reads them back in a copy.
  void StoreWords(uint64_t w0, uint64_t w1, uint64_t w2) noexcept {
    using Pair = uint64_t __attribute__((vector_size(16)));
    const Pair low = {w0, w1};
    std::memcpy(bytes_, &low, 16);
    std::memcpy(bytes_ + 16, &w2, 8);
  }
  // Leaves the value a number that frees nothing.
  void Forget() noexcept {
    bytes_[kKeepsAt] = 0;
    bytes_[kKindAt] = static_cast<uint8_t>(Kind::kUint);
  }
  bool Keeps() const noexcept { return bytes_[kKeepsAt] != 0; }
  void CopyWords(const Value& other) noexcept { std::memcpy(bytes_, other.bytes_, sizeof bytes_); }

  template <typename T>
  const T* Ptr() const noexcept {
    if constexpr (kBoxed<T>) {
      T* box;
      std::memcpy(&box, bytes_, sizeof box);
      return box;
    } else {
      return std::launder(reinterpret_cast<const T*>(bytes_));
    }
  }
  template <typename T>
  void PutScalar(T v) noexcept {
    uint64_t w0 = 0;
    std::memcpy(&w0, &v, sizeof v);
    StoreWords(w0, 0, Tail(0, KindOf<T>()));
  }
  void PutIP(const IPAddr& ip) noexcept {
    uint64_t w0;
    uint64_t w1;
    std::memcpy(&w0, ip.bytes.data(), 8);
    std::memcpy(&w1, ip.bytes.data() + 8, 8);
    StoreWords(w0, w1, Tail(ip.len, Kind::kIP));
  }
  void PutText(Text&& text) noexcept {
    StoreWords(0, 0, Tail(0, Kind::kText, text.Keeps()));
    ::new (static_cast<void*>(bytes_)) Text(std::move(text));
  }
  // A list's box. Boxes come from a few spares of the thread, which the
  // ends of lists give back: a list value costs the allocation of its
  // elements only.
  static void* TakeBox();
  static void GiveBox(void* box) noexcept;
  template <typename T>
  static void DropBox(T* box) noexcept {
    std::destroy_at(box);
    GiveBox(box);
  }
  template <typename T>
  void PutBoxed(T&& v) {
    static_assert(sizeof(T) == sizeof(Strings) && alignof(T) <= alignof(Strings));
    T* box = ::new (TakeBox()) T(std::move(v));
    uint64_t w0;
    std::memcpy(&w0, &box, sizeof box);
    StoreWords(w0, 0, Tail(0, KindOf<T>(), true));
  }
  bool Owns() const noexcept { return kind() >= Kind::kText; }
  void CopyFrom(const Value& other) {
    // Most texts a record holds are inline or borrowed: their copy is the
    // value's words, as a number's is.
    if (other.Keeps()) return CopyOwned(other);
    CopyWords(other);
  }
  // Moves relocate: a Text keeps no pointer into itself and a list is
  // reached through its pointer, so their bytes move as they are and the
  // source is left holding a number.
  void MoveFrom(Value& other) noexcept {
    CopyWords(other);
    if (other.Owns()) other.Forget();
  }
  void Destroy() noexcept {
    if (Keeps()) DestroyOwned();
  }
  void CopyOwned(const Value& other);
  void DestroyOwned() noexcept;

  // A list that many values hold at once (SharedStrings): the first word
  // points to its list, the second to it; a list of one value's own has a
  // second word of 0.
  friend class SharedStrings;
  struct SharedList {
    std::atomic<uint32_t> refs;
    Strings list;
  };
  explicit Value(SharedList* shared) noexcept {
    uint64_t w0;
    uint64_t w1;
    Strings* list = &shared->list;
    std::memcpy(&w0, &list, sizeof list);
    std::memcpy(&w1, &shared, sizeof shared);
    StoreWords(w0, w1, Tail(0, Kind::kStrings, true));
  }
  SharedList* SharedOf() const noexcept {
    SharedList* shared;
    std::memcpy(&shared, bytes_ + 8, sizeof shared);
    return shared;
  }
  // Lets go of `n` holds of `shared`, freeing it with the last.
  static void Release(SharedList* shared, uint32_t n) noexcept;
  void Unshare();

  alignas(8) unsigned char bytes_[24];
};

// One list that record after record holds, made once and handed out as
// values that share it: a value costs no allocation, and its copies an
// atomic add. Holds are taken a reserve at a time, as TextPool hands out
// its slabs, so that handing one out needs no atomic add either; the last
// value or holder to go frees the list. Not shared between threads; its
// values are, as any value is.
class SharedStrings {
 public:
  explicit SharedStrings(Strings list);
  ~SharedStrings() { Value::Release(shared_, left_); }
  SharedStrings(const SharedStrings&) = delete;
  SharedStrings& operator=(const SharedStrings&) = delete;

  const Strings& list() const { return shared_->list; }
  // A value holding the list.
  Value Take() {
    // One hold is kept to the end, so that the list outlives the holder's
    // values whenever they go.
    if (left_ == 1) [[unlikely]] {
      shared_->refs.fetch_add(kReserve, std::memory_order_relaxed);
      left_ += kReserve;
    }
    --left_;
    return Value(shared_);
  }

 private:
  static constexpr uint32_t kReserve = uint32_t{1} << 30;
  Value::SharedList* shared_;
  uint32_t left_ = kReserve;  // holds taken, not handed out
};

static_assert(sizeof(Text) == 16);
static_assert(sizeof(Value) <= 24);

// The std::variant reading verbs for a Value, found by argument-dependent
// lookup: get_if<uint64_t>(&value), holds_alternative<Text>(value),
// visit(f, value).
template <typename T>
const T* get_if(const Value* value) noexcept {
  return value != nullptr ? value->If<T>() : nullptr;
}
template <typename T>
T* get_if(Value* value) noexcept {
  return value != nullptr ? value->If<T>() : nullptr;
}
template <typename T>
bool holds_alternative(const Value& value) noexcept {
  return value.kind() == Value::KindOf<T>();
}
template <typename F>
decltype(auto) visit(F&& f, const Value& value) {
  return value.Visit(std::forward<F>(f));
}

// One flow record: dotted lower-case keys to typed values, read and written
// as a flat map.
//
// The keys that every record of a datagram shares (the exporter, the header
// fields) are held once: a record may start from a frozen base, shared by
// all of them and never changed, and keeps only what it adds in entries of
// its own. A Set of a base key adds an own entry that hides the base one; an
// Erase hides it. Iteration yields the visible base entries, then the own
// ones in insertion order.
//
// Own entries are a flat vector in insertion order, found through a small
// index the record carries; copying one is a single allocation.
class KeyPaths;

// One key and its value, read as a std::pair is: `first` and `second`.
struct RecordEntry {
  RecordEntry() = default;
  template <typename V>
  requires std::constructible_from<Value, V&&>
  RecordEntry(EntryKey key, V&& value) : first(key), second(std::forward<V>(value)) {}

  // An entry made as a copy of a value held elsewhere, under another key
  // (Record::AppendCopies).
  struct CopyOf {
    EntryKey key;
    const Value* value;
  };
  RecordEntry(const CopyOf& copy) : first(copy.key), second(*copy.value) {}  // NOLINT

  EntryKey first;
  Value second;
};

class Record {
 public:
  using Entry = RecordEntry;
  class Base;
  using SharedBase = std::shared_ptr<const Base>;
  class const_iterator;
  using iterator = std::vector<Entry>::iterator;

  // A base larger than this is copied into each record instead of shared.
  static constexpr size_t kMaxSharedBase = 64;

  Record() = default;
  Record(const Record& other);
  Record& operator=(const Record& other);
  // A moved-from record is empty.
  Record(Record&& other) noexcept
      : own_(std::move(other.own_)),
        base_(std::move(other.base_)),
        hidden_(other.hidden_),
        filter_(other.filter_),
        index_(std::move(other.index_)) {
    other.clear();
  }
  Record& operator=(Record&& other) noexcept {
    if (this != &other) {
      own_ = std::move(other.own_);
      base_ = std::move(other.base_);
      hidden_ = other.hidden_;
      filter_ = other.filter_;
      index_ = std::move(other.index_);
      paths_ = nullptr;
      other.clear();
    }
    return *this;
  }
  ~Record();
  Record(std::initializer_list<Entry> entries);
  // A record holding the keys of `base`; null gives an empty record.
  explicit Record(SharedBase base);

  // A frozen copy of the visible entries of `record`, to start records from.
  static SharedBase Freeze(const Record& record);
  static SharedBase Freeze(Record&& record);

  // Sets `key` to `value`, replacing an earlier value of the same key. A
  // value given as one of its alternatives (a number, a Text, ...) is built
  // in its entry, with no move in between.
  template <typename V>
  requires std::constructible_from<Value, V&&>
  void Set(Key key, V&& value) {
    if (paths_ != nullptr) [[unlikely]] {
      if (const PathStep* step = Next(key, PathOp::kSet)) {
        if (Value* own = FollowSlot(*step)) {
          *own = Value(std::forward<V>(value));
        } else {
          own_.emplace_back(key, std::forward<V>(value));
          filter_.Mark(step->hash);
        }
        return;
      }
    }
    const uint64_t hash = KeyHash(key);
    if (Value* own = SlotFor(key, hash)) {
      *own = Value(std::forward<V>(value));
    } else {
      own_.emplace_back(key, std::forward<V>(value));
      Added(hash);
    }
  }
  // Sets `key` only when it is absent; returns whether it was set.
  template <typename V>
  requires std::constructible_from<Value, V&&>
  bool SetIfAbsent(Key key, V&& value) {
    if (paths_ != nullptr) [[unlikely]] {
      if (const PathStep* step = Next(key, PathOp::kSetIfAbsent)) {
        if (step->at != kAbsent) return false;
        own_.emplace_back(key, std::forward<V>(value));
        filter_.Mark(step->hash);
        return true;
      }
    }
    const uint64_t hash = KeyHash(key);
    if (!IsAbsent(key, hash)) return false;
    own_.emplace_back(key, std::forward<V>(value));
    Added(hash);
    return true;
  }
  // Appends `key`, which the caller knows the record does not hold (it has
  // just walked all of its keys), without searching for it.
  template <typename V>
  requires std::constructible_from<Value, V&&>
  void AddAbsent(Key key, V&& value) {
    if (paths_ != nullptr) [[unlikely]] {
      if (const PathStep* step = Next(key, PathOp::kAddAbsent)) {
        own_.emplace_back(key, std::forward<V>(value));
        filter_.Mark(step->hash);
        return;
      }
    }
    own_.emplace_back(key, std::forward<V>(value));
    Added(KeyHash(key));
  }
  const Value* Get(Key key) const;
  // A value of the shared base is made the record's own first, so that a
  // change through the pointer stays in this record.
  Value* Get(Key key);
  bool Contains(Key key) const { return Get(key) != nullptr; }
  // Removes `key`; returns whether it was there.
  bool Erase(Key key);

  template <typename T>
  const T* GetAs(Key key) const {
    return get_if<T>(Get(key));
  }

  size_t size() const { return own_.size() + BaseSize() - std::popcount(hidden_); }
  bool empty() const { return size() == 0; }
  // Reserves room for `n` entries of the record's own (beyond its base).
  // The key index comes when the record grows to need it: a record that
  // follows its paths never does.
  void reserve(size_t n) { own_.reserve(n); }

  // Follows `paths` until Unfollow: the keys that the record's reads and
  // writes find are taken from what records of the same layout found
  // before, by position, as long as this record asks for the same keys in
  // the same order; from the first that differs on it searches them
  // again, and notes what it finds for the records after it. Its keys,
  // values and their order are those the ordinary way gives.
  //
  // Meant for a pass that does much the same to records that start with
  // the same keys. Every key asked for meanwhile must live as long as the
  // process (as record keys do): they are told apart by address and
  // length. One record at a time follows one `paths`.
  //
  // `layout`, when given, tells apart records that start with the same keys
  // but are built from different layouts (two templates of one exporter):
  // each gets paths of its own.
  void Follow(KeyPaths& paths, const void* layout = nullptr);
  void Unfollow() noexcept { paths_ = nullptr; }
  // Where a record is on the paths it follows: two records at the same
  // point hold the same keys in the same order. Points are never reused,
  // not even after the paths of a layout start afresh.
  struct PathPoint {
    uint64_t layout = 0;  // 0: the record is not on its paths
    uint32_t step = 0;
    explicit operator bool() const noexcept { return layout != 0; }
    friend bool operator==(const PathPoint&, const PathPoint&) = default;
  };
  // While every operation since Follow found its step, the record's point
  // on its paths; a false point otherwise.
  PathPoint PathMark() const noexcept;

  // The point of a record that follows no paths, by what it holds: a hash
  // of `mark` and its keys, at a step no path takes. Records of one shape
  // mostly hold the same keys in the same order; whoever keys anything by
  // it checks that they do (ShapeWords, SameShape).
  // `base_shape` is the BaseShape of the record's base, which the records
  // of a datagram share.
  static constexpr uint32_t kShapeStep = UINT32_MAX;
  uint64_t BaseShape() const;
  PathPoint ShapePoint(const void* mark, uint64_t base_shape) const;
  // What a shape is made of: the hidden mask, the base's size, the base's
  // key words, the own key words. `base_known`: the base's were found the
  // same before.
  void ShapeWords(std::vector<uint64_t>& out) const;
  bool SameShape(std::span<const uint64_t> words, bool base_known = false) const;

  // --- Work by position ----------------------------------------------------
  // Records at one point of their paths hold the same keys in the same
  // order, so a pass that does the same to all of them can find where its
  // keys are in the first (Locate) and read and write the others there,
  // without a search or a step of the paths. Positions are those of
  // PathStep::at: an own entry's index, kNowhere, or BaseAt(i) for base
  // entry i. A write by position does what Set does, and tells where the
  // key is after it; a position stays true until an entry is erased.
  // Writes by position keep no key index (the record searches without one
  // afterwards, or makes one again when it grows).
  using Position = int32_t;
  static constexpr Position kNowhere = -1;
  static constexpr Position BaseAt(size_t i) { return -2 - static_cast<Position>(i); }
  // A key with the hash a record's filter marks it by, computed once.
  struct HashedKey {
    HashedKey() = default;
    explicit HashedKey(Key k) : key(k), hash(KeyHash(k)), marks(KeyFilter::MarksOf(hash)) {}
    EntryKey key;  // packed once, as an entry holds it
    uint64_t hash = 0;
    std::array<uint64_t, 2> marks{};  // the bits it sets in a record's filter
  };

  // Where `key` is, found the ordinary way; a visible base entry counts.
  Position Locate(Key key) const;
  // The value at `at`, or null at kNowhere.
  const Value* ValueAt(Position at) const;
  template <typename T>
  const T* ValueAs(Position at) const {
    return get_if<T>(ValueAt(at));
  }
  // Set by position: `key` is at `at`. A base entry is hidden and the key
  // appended, as Set does; returns where the key is now.
  template <typename V>
  requires std::constructible_from<Value, V&&>
  Position SetAt(Position at, const HashedKey& key, V&& value) {
    if (at >= 0) {
      ReplaceAt(at, std::forward<V>(value));
      return at;
    }
    if (at != kNowhere) hidden_ |= uint64_t{1} << (-2 - at);
    return AppendAt(key, std::forward<V>(value));
  }
  // Set by position of a key the record's own entry `at` (>= 0) holds: no
  // key moves.
  template <typename V>
  requires std::constructible_from<Value, V&&>
  void ReplaceAt(Position at, V&& value) {
    own_[static_cast<size_t>(at)].second = Value(std::forward<V>(value));
  }
  // Appends `key`, which the record does not hold (a base entry of it
  // hidden already); returns where it is.
  template <typename V>
  requires std::constructible_from<Value, V&&>
  Position AppendAt(const HashedKey& key, V&& value) {
    index_.reset();
    own_.emplace_back(key.key, std::forward<V>(value));
    filter_.Mark(key.marks);
    return static_cast<Position>(own_.size() - 1);
  }
  // Puts `key`, which the record does not hold, back as own entry `at`
  // (at most OwnSize()): the own entries from `at` on move one place on,
  // and a position taken of one of them before is one too low.
  template <typename V>
  requires std::constructible_from<Value, V&&>
  void InsertAt(size_t at, const HashedKey& key, V&& value) {
    index_.reset();
    own_.emplace(own_.begin() + static_cast<std::ptrdiff_t>(at), key.key, std::forward<V>(value));
    filter_.Mark(key.marks);
  }
  // Appends copies of values the record holds under keys it does not hold,
  // one by one, with the key index dropped and room for `most` of them
  // made once, and the filter marked once at the end.
  class CopyAppender {
   public:
    CopyAppender(Record& record, size_t most) : record_(record) {
      record.index_.reset();
      record.ReserveFor(most);
    }
    CopyAppender(const CopyAppender&) = delete;
    CopyAppender& operator=(const CopyAppender&) = delete;
    ~CopyAppender() { record_.filter_.Mark(marks_); }
    // A copy of the value at `from` under `key`; returns where it is.
    Position Append(Position from, const HashedKey& key) {
      record_.own_.emplace_back(key.key, *record_.ValueAt(from));
      marks_[0] |= key.marks[0];
      marks_[1] |= key.marks[1];
      return static_cast<Position>(record_.own_.size() - 1);
    }

   private:
    Record& record_;
    std::array<uint64_t, 2> marks_{};
  };
  // Appends copies of `entries`, whose keys the record does not hold;
  // `marks` are the filter bits of their keys, joined. Returns where the
  // first is.
  Position AppendAll(std::span<const Entry> entries, const std::array<uint64_t, 2>& marks) {
    index_.reset();
    const auto first = static_cast<Position>(own_.size());
    ReserveFor(entries.size());
    for (const Entry& entry : entries) own_.emplace_back(entry.first, entry.second);
    filter_.Mark(marks);
    return first;
  }
  // Appends an entry for each of `copies`: a copy of the value it points
  // to, one the record holds, under its key, which the record does not
  // hold; `marks` are the filter bits of those keys, joined. Returns where
  // the first is. The values stay where they are while the appends fit
  // the room made before they were pointed to (ReserveFor): then the
  // copies go in as one range, the room checked and the size set once;
  // else each is taken before any is appended.
  Position AppendCopies(std::span<const Entry::CopyOf> copies,
                        const std::array<uint64_t, 2>& marks) {
    index_.reset();
    const auto first = static_cast<Position>(own_.size());
    if (own_.capacity() - own_.size() < copies.size()) [[unlikely]] {
      TakeThenAppend(copies);
    } else {
      own_.insert(own_.end(), copies.begin(), copies.end());
    }
    filter_.Mark(marks);
    return first;
  }
  // Room for `n` more own entries, grown as appending one by one would.
  void ReserveFor(size_t n) {
    if (own_.capacity() < own_.size() + n) {
      own_.reserve(std::max(own_.size() + n, 2 * own_.capacity()));
    }
  }
  // A mutable value by position, as the mutable Get gives it: a base
  // entry is made the record's own first. `at` is updated.
  Value* MutableAt(Position& at);
  // Erases the entry at `at`, as Erase does; own entries after it move up
  // one.
  void EraseAt(Position at) noexcept {
    index_.reset();
    if (at >= 0) {
      EraseOwnAt(static_cast<size_t>(at));
    } else if (at != kNowhere) {
      hidden_ |= uint64_t{1} << (-2 - at);
    }
  }

  // The entries of the shared base, hidden ones included, in order.
  std::span<const Entry> BaseEntries() const;
  // The entries the record holds beyond its shared base.
  size_t OwnSize() const { return own_.size(); }
  // Room for own entries that appending takes without moving them.
  size_t OwnCapacity() const { return own_.capacity(); }
  void clear() {
    own_.clear();
    base_.reset();
    hidden_ = 0;
    filter_ = {};
    index_.reset();
    paths_ = nullptr;
  }
  // Frees the key index, for a record that is built and from now on mostly
  // read in order: a record waiting in a queue holds only its entries. A
  // record that grows again past kIndexFrom own keys gets a new one.
  void ReleaseIndex() noexcept { index_.reset(); }

  // A record as its parts, for a form that keeps records compactly while
  // they wait and makes them again: its shared base (or null), the base
  // entries it hides (bit i: entry i) and its own entries in order.
  const SharedBase& SharedBaseOf() const { return base_; }
  uint64_t HiddenBaseMask() const { return hidden_; }
  std::span<const Entry> OwnEntries() const { return own_; }
  // The record of those parts; like a built record it has no key index.
  // `like`, when given, is a record that mostly holds the same own keys (the
  // one made before from the same layout): its key filter is taken when it
  // does, rather than made again from the keys. The filter is made here,
  // not by a first search: outputs read a record from several threads at
  // once, and a read changes nothing.
  static Record FromParts(SharedBase base, uint64_t hidden, std::vector<Entry> own,
                          const Record* like = nullptr) {
    Record record;
    record.own_ = std::move(own);
    record.base_ = std::move(base);
    record.hidden_ = record.base_ != nullptr ? hidden : 0;
    if (like != nullptr && SameOwnKeys(like->own_, record.own_)) {
      record.filter_ = like->filter_;
    } else {
      for (const Entry& entry : record.own_) record.filter_.Mark(KeyHash(entry.first));
    }
    return record;
  }
  // The same for records made one after another, most of them of the
  // same own keys, which the one before has once it is enriched no more:
  // the filter is taken from `memo` (defined below), which notes the keys
  // of the records it is given and makes it again only when they change.
  class KeysMemo;
  static Record FromParts(SharedBase base, uint64_t hidden, std::vector<Entry> own,
                          KeysMemo& memo);

  const_iterator begin() const;
  const_iterator end() const;
  // Values may be changed through these; keys must not be. They first copy
  // the shared base into the record's own entries.
  iterator begin();
  iterator end();

  // Equal when both hold the same keys with equal values, in any order.
  bool operator==(const Record& other) const;

 private:
  friend class KeyPaths;
  // What one operation of a record that follows paths found, as KeyPaths
  // keeps it.
  enum class PathOp : uint8_t { kGet, kGetMut, kSet, kSetIfAbsent, kAddAbsent, kErase };
  static constexpr int32_t kAbsent = -1;  // PathStep::at of a key not held
  struct PathStep {
    const char* key;
    uint16_t size;  // of the key; longer keys are not followed
    PathOp op;
    // Where the key was before the operation: its own entry's position,
    // kAbsent, or, from -2 down, base entry -2 - at.
    int32_t at;
    uint32_t hash;     // the low bits of KeyHash of the key, all the filter reads
    uint32_t parent;   // the step before it
    uint32_t child;    // the first step that came next, or kNoStep
    uint32_t sibling;  // the next other step after the same one, or kNoStep
  };
  static_assert(sizeof(PathStep) == 32);
  static constexpr uint32_t kNoStep = ~uint32_t{0};
  // The step of this operation when the record follows its paths; null
  // when it is to be done the ordinary way (noted first, when noting).
  // Next answers the common case, the one step that came next before;
  // Step the others.
  const PathStep* Next(Key key, PathOp op) const;
  const PathStep* Step(Key key, PathOp op) const;
  // The own value of a step that found the key, or null for an append: a
  // base entry it found is hidden.
  Value* FollowSlot(const PathStep& step) noexcept {
    if (step.at >= 0) return &own_[static_cast<size_t>(step.at)].second;
    if (step.at != kAbsent) hidden_ |= uint64_t{1} << (-2 - step.at);
    return nullptr;
  }

  // The length and the first and last eight bytes tell most keys of a record
  // apart; keys that share them only cost a comparison more.
  static uint64_t KeyHash(Key key) {
    uint64_t head = 0;
    uint64_t tail = 0;
    const size_t n = key.size();
    if (n >= 8) {
      std::memcpy(&head, key.data(), 8);
      std::memcpy(&tail, key.data() + n - 8, 8);
    } else if (n > 0) {
      std::memcpy(&head, key.data(), n);
    }
    const uint64_t h = (head ^ (tail * 0x9E3779B97F4A7C15ULL) ^ n) * 0xFF51AFD7ED558CCDULL;
    return h ^ (h >> 29);
  }
  // Keys are mostly interned views, so equal keys mostly share their bytes;
  // the others are mostly literals of a few dozen bytes, compared here a
  // word at a time rather than through a call to memcmp.
  static bool SameKey(Key a, Key b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    if (a.data() == b.data()) return true;
    if (n < 8) return n == 0 || SameShort(a.data(), b.data(), n);
    const char* x = a.data();
    const char* y = b.data();
    for (size_t at = 0; at + 8 < n; at += 8) {
      if (Word(x + at) != Word(y + at)) return false;
    }
    return Word(x + n - 8) == Word(y + n - 8);
  }
  static uint64_t Word(const char* at) {
    uint64_t word;
    std::memcpy(&word, at, 8);
    return word;
  }
  // 1 to 7 bytes: two overlapping reads of four, or of one to three.
  static bool SameShort(const char* x, const char* y, size_t n) {
    if (n >= 4) {
      uint32_t x0, x1, y0, y1;
      std::memcpy(&x0, x, 4);
      std::memcpy(&y0, y, 4);
      std::memcpy(&x1, x + n - 4, 4);
      std::memcpy(&y1, y + n - 4, 4);
      return x0 == y0 && x1 == y1;
    }
    return x[0] == y[0] && x[n / 2] == y[n / 2] && x[n - 1] == y[n - 1];
  }
  static bool SameKey(const EntryKey& a, Key b) { return SameKey(a.view(), b); }
  // A filter of 128 bits, two per key: a key with either bit clear is
  // certainly absent, so adding a new key, the common case while a flow is
  // translated, mostly skips even the index. Erase leaves the bits, which
  // only costs a probe later.
  struct KeyFilter {
    std::array<uint64_t, 2> words{};
    void Mark(uint64_t hash) {
      words[hash >> 6 & 1] |= uint64_t{1} << (hash & 63);
      words[hash >> 22 & 1] |= uint64_t{1} << (hash >> 16 & 63);
    }
    // The bits Mark(hash) sets in each word.
    static std::array<uint64_t, 2> MarksOf(uint64_t hash) {
      KeyFilter marked;
      marked.Mark(hash);
      return marked.words;
    }
    void Mark(const std::array<uint64_t, 2>& marks) {
      words[0] |= marks[0];
      words[1] |= marks[1];
    }
    bool MayHold(uint64_t hash) const {
      return (words[hash >> 6 & 1] >> (hash & 63) & 1) != 0 &&
             (words[hash >> 22 & 1] >> (hash >> 16 & 63) & 1) != 0;
    }
  };
  // Where each own key is: an open-addressed table of one-byte slots, each
  // empty, erased, or the entry's position + 1. An enriched record holds
  // some sixty keys, too many for the filter alone: every lookup of a key
  // that is there, or that the filter cannot rule out, would scan the
  // entries. A record gets one while it is built, once it holds kIndexFrom
  // own keys; one of more than kMaxIndexed is searched by a scan.
  static constexpr size_t kIndexFrom = 16;
  class KeyIndex;
  // Every record being built needs an index for a while: a freed one goes
  // back to a few spares of its thread, so that the next record takes it
  // instead of an allocation.
  struct IndexRelease {
    void operator()(KeyIndex* index) const noexcept;
  };
  using IndexPtr = std::unique_ptr<KeyIndex, IndexRelease>;
  class KeyIndex {
   public:
    static constexpr size_t kMaxIndexed = 96;
    // An index of `own`, or null when `own` is too long for one.
    static IndexPtr Of(const std::vector<Entry>& own);
    // An empty index, or a copy of `other`.
    static IndexPtr New(const KeyIndex* other = nullptr);
    // The position of `key`'s entry in `own`, or -1. A filter of its own,
    // wider than the record's, turns most absent keys away at once, and a
    // byte of each key's hash beside its slot skips the entries of other
    // keys without reading them.
    ptrdiff_t Find(const std::vector<Entry>& own, Key key, uint64_t hash) const {
      if (!MayHold(hash)) return -1;
      const uint8_t tag = TagOf(hash);
      for (size_t s = Home(hash);; s = (s + 1) % kSlots) {
        const uint8_t at = slots_[s];
        if (at == kEmpty) return -1;
        if (at != kErased && tags_[s] == tag && SameKey(own[at - 1u].first, key)) return at - 1;
      }
    }
    // Notes the last of `own`, a key that was absent; false when the index
    // cannot hold more.
    bool Add(const std::vector<Entry>& own, uint64_t hash) {
      if (own.size() > kMaxIndexed) return false;
      size_t s = Home(hash);
      while (slots_[s] != kEmpty && slots_[s] != kErased) s = (s + 1) % kSlots;
      // Erased slots are reused, but too many of them would make probes long.
      if (slots_[s] == kEmpty && ++used_ > kMaxIndexed) return false;
      slots_[s] = static_cast<uint8_t>(own.size());
      tags_[s] = TagOf(hash);
      Mark(hash);
      return true;
    }
    // The entry at `position`, of `hash`, was removed and those after it
    // moved up one.
    void Remove(size_t position, uint64_t hash);

   private:
    static constexpr size_t kSlots = 128;
    static constexpr uint8_t kEmpty = 0;
    static constexpr uint8_t kErased = 0xFF;
    static size_t Home(uint64_t hash) { return hash >> 25 & (kSlots - 1); }
    static uint8_t TagOf(uint64_t hash) { return static_cast<uint8_t>(hash >> 56); }
    // Two bits per key of 512, from hash bits that the record's filter, the
    // home slot and the tag leave alone: with the sixty-odd keys of an
    // enriched record about one absent key in twenty gets past it.
    void Mark(uint64_t hash) {
      filter_[hash >> 32 & 7] |= uint64_t{1} << (hash >> 35 & 63);
      filter_[hash >> 41 & 7] |= uint64_t{1} << (hash >> 44 & 63);
    }
    bool MayHold(uint64_t hash) const {
      return (filter_[hash >> 32 & 7] >> (hash >> 35 & 63) & 1) != 0 &&
             (filter_[hash >> 41 & 7] >> (hash >> 44 & 63) & 1) != 0;
    }

    std::array<uint8_t, kSlots> slots_{};
    std::array<uint8_t, kSlots> tags_{};    // of the key in each slot
    std::array<uint64_t, 8> filter_{};      // of the keys added, erased ones too
    uint8_t used_ = 0;  // slots not empty: entries and erased ones
  };
  size_t BaseSize() const;
  // The position of `key`'s own entry, or -1.
  ptrdiff_t FindOwn(Key key, uint64_t hash) const;
  // The index of the visible base entry of `key`, or -1.
  ptrdiff_t FindBase(Key key, uint64_t hash) const;
  // Notes the own entry just appended, of `hash`.
  void Added(uint64_t hash) {
    filter_.Mark(hash);
    if (index_ != nullptr) {
      if (!index_->Add(own_, hash)) index_.reset();
    } else if (own_.size() == kIndexFrom) {
      index_ = KeyIndex::Of(own_);
    }
  }
  // The own entry of `key`, or nullptr when the caller is to append one: a
  // base entry of `key` is then hidden.
  Value* SlotFor(Key key, uint64_t hash);
  // Whether `key` is absent.
  bool IsAbsent(Key key, uint64_t hash) const {
    return FindOwn(key, hash) < 0 && FindBase(key, hash) < 0;
  }
  // Whether `a` and `b` hold the same keys in the same order, a word a key
  // (equal words are equal keys).
  static bool SameOwnKeys(std::span<const Entry> a, std::span<const Entry> b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (a[i].first.word_ != b[i].first.word_) return false;
    }
    return true;
  }
  // Asked record after record, mostly of keys that match whole: two keys a
  // step, their differences gathered into one test.
  static bool SameOwnKeys(std::span<const uint64_t> words, std::span<const Entry> b) {
    if (words.size() != b.size()) return false;
    size_t i = 0;
    for (; i + 1 < words.size(); i += 2) {
      const uint64_t differ =
          (words[i] ^ b[i].first.word_) | (words[i + 1] ^ b[i + 1].first.word_);
      if (differ != 0) return false;
    }
    return i == words.size() || words[i] == b[i].first.word_;
  }
  // AppendCopies of values that appending would move: copied aside first.
  void TakeThenAppend(std::span<const Entry::CopyOf> copies);
  // Moves the visible base entries into the own ones and drops the base.
  void Flatten();
  // Removes own entry `at`, moving those after it up one.
  void EraseOwnAt(size_t at) noexcept;

  std::vector<Entry> own_;
  SharedBase base_;
  uint64_t hidden_ = 0;  // bit i: base entry i is replaced or erased here
  KeyFilter filter_;  // of the own keys, erased ones too
  // Of the own keys, or none. While the record follows its paths it has
  // none; the first operation that leaves them makes it again, in a read
  // too.
  mutable IndexPtr index_;
  mutable KeyPaths* paths_ = nullptr;  // followed, or none; never copied
};

// What the key operations of records that started with the same keys
// found, for records that follow them (Record::Follow): per layout, a tree
// of the operations in the order records asked for them, each step noting
// where its key was. Records of one layout mostly repeat one path, or a
// few (a flow whose server is its source copies in another order).
//
// Bounded: Limits::layouts layouts of at most kMaxStartKeys keys, each of
// at most Limits::steps steps; a full tree starts afresh. Meant to be kept
// per thread and reused record after record.
class KeyPaths {
 public:
  static constexpr size_t kMaxLayouts = 8;
  static constexpr size_t kMaxStartKeys = 192;
  static constexpr size_t kMaxSteps = 2048;

  struct Limits {
    size_t layouts = kMaxLayouts;
    size_t steps = kMaxSteps;  // per layout
    // The room a layout's tree takes at once, rather than doubling up to it.
    size_t first_steps = 128;
  };

  KeyPaths() : KeyPaths(Limits{}) {}
  explicit KeyPaths(Limits limits);
  KeyPaths(const KeyPaths&) = delete;
  KeyPaths& operator=(const KeyPaths&) = delete;

  // What the paths hold; for tests and measurements.
  size_t Layouts() const;
  size_t Steps() const;
  // Operations of following records that no step answered.
  uint64_t Searched() const { return searched_; }

 private:
  friend class Record;
  struct Layout {
    // The layout's mark, base key words, the hidden mask, own key words.
    std::vector<uint64_t> start;
    std::vector<Record::PathStep> steps;  // steps[0] is the root
    // Tells its points from those before a reset and from those of other
    // paths: drawn from one counter of the process, never 0.
    uint64_t id = 0;
    bool full = false;
  };
  Limits limits_;
  std::vector<Layout> layouts_;  // limits_.layouts of them
  size_t used_ = 0;     // layouts in use
  size_t next_ = 0;     // the one to replace next when all are in use
  size_t last_ = 0;     // the one matched last
  Layout* layout_ = nullptr;          // of the record following
  Record::PathStep* steps_ = nullptr;  // its steps
  uint32_t at_ = 0;                    // its last step
  uint32_t size_ = 0;                  // of steps_
  bool following_ = false;             // every operation so far was a step
  uint64_t searched_ = 0;
};

inline const Record::PathStep* Record::Next(Key key, PathOp op) const {
  KeyPaths& paths = *paths_;
  // The steps of one record are noted one after another, so the step
  // that came next is mostly the one noted next: reaching it needs no
  // read of the step before, and records that follow one path go from
  // step to step without waiting for memory.
  if (paths.following_) [[likely]] {
    const uint32_t next = paths.at_ + 1;
    if (next < paths.size_) [[likely]] {
      const PathStep& step = paths.steps_[next];
      if (step.parent == paths.at_ && step.key == key.data() && step.size == key.size() &&
          step.op == op) [[likely]] {
        paths.at_ = next;
        return &step;
      }
    }
  }
  return Step(key, op);
}

inline Record::PathPoint Record::PathMark() const noexcept {
  if (paths_ == nullptr || !paths_->following_) return {};
  return {paths_->layout_->id, paths_->at_};
}

// The frozen base record: at most kMaxSharedBase entries, never changed.
class Record::Base {
  friend class Record;
  void Index();  // fills hashes_, filter_ and slots_ from entries_
  // The slot of a key's hash in slots_: bits the filter does not use.
  static size_t SlotOf(uint64_t hash) { return hash >> 40 & 63; }
  static constexpr uint8_t kNoEntry = 0;
  static constexpr uint8_t kSeveral = 0xFF;  // search hashes_
  std::vector<Entry> entries_;
  std::vector<uint64_t> hashes_;  // KeyHash of each entry's key
  KeyFilter filter_;
  // Per slot: kNoEntry, the index + 1 of the one entry whose hash falls
  // there, or kSeveral. A base key is found without a search.
  std::array<uint8_t, 64> slots_{};
};

// What the records made one after another from one layout share: their own
// keys, mostly the same from record to record, and the key filter those
// make, made again only when a record's keys differ from the last one's.
// Holds no more words than the longest record it was given has own keys.
class Record::KeysMemo {
 public:
  // How many times it took new keys: the same while the records it is
  // given hold the keys of the one before them.
  uint64_t Changes() const { return changes_; }

 private:
  friend class Record;
  void Learn(std::span<const Entry> own);  // takes the keys of `own`

  std::vector<uint64_t> words_;  // the own keys' words, in order
  KeyFilter filter_;
  uint64_t changes_ = 0;
};

inline Record Record::FromParts(SharedBase base, uint64_t hidden, std::vector<Entry> own,
                                KeysMemo& memo) {
  Record record;
  record.own_ = std::move(own);
  record.base_ = std::move(base);
  record.hidden_ = record.base_ != nullptr ? hidden : 0;
  if (!SameOwnKeys(memo.words_, record.own_)) [[unlikely]] memo.Learn(record.own_);
  record.filter_ = memo.filter_;
  return record;
}

inline const Value* Record::ValueAt(Position at) const {
  if (at >= 0) return &own_[static_cast<size_t>(at)].second;
  if (at == kNowhere) return nullptr;
  return &base_->entries_[static_cast<size_t>(-2 - at)].second;
}

inline Value* Record::MutableAt(Position& at) {
  index_.reset();
  if (at >= 0) return &own_[static_cast<size_t>(at)].second;
  if (at == kNowhere) return nullptr;
  const auto i = static_cast<size_t>(-2 - at);
  hidden_ |= uint64_t{1} << i;
  const Entry& base = base_->entries_[i];
  own_.emplace_back(base.first, base.second);
  filter_.Mark(base_->hashes_[i]);
  at = static_cast<Position>(own_.size() - 1);
  return &own_.back().second;
}

class Record::const_iterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = Entry;
  using difference_type = std::ptrdiff_t;
  using pointer = const Entry*;
  using reference = const Entry&;

  const_iterator() = default;
  reference operator*() const { return *cur_; }
  pointer operator->() const { return cur_; }
  const_iterator& operator++() {
    ++cur_;
    Settle();
    return *this;
  }
  const_iterator operator++(int) {
    const_iterator before = *this;
    ++*this;
    return before;
  }
  friend bool operator==(const const_iterator& a, const const_iterator& b) {
    return a.cur_ == b.cur_ && a.in_base_ == b.in_base_;
  }

 private:
  friend class Record;
  const_iterator(const Entry* base, const Entry* base_end, uint64_t hidden, const Entry* own)
      : cur_(base), base_(base), base_end_(base_end), own_(own), hidden_(hidden), in_base_(true) {
    Settle();
  }
  // The end: one past the own entries.
  explicit const_iterator(const Entry* own_end) : cur_(own_end) {}

  // Skips hidden base entries and steps from the base to the own entries.
  void Settle() {
    if (!in_base_) return;
    while (cur_ != base_end_ && (hidden_ >> (cur_ - base_) & 1) != 0) ++cur_;
    if (cur_ == base_end_) {
      cur_ = own_;
      in_base_ = false;
    }
  }

  const Entry* cur_ = nullptr;
  const Entry* base_ = nullptr;
  const Entry* base_end_ = nullptr;
  const Entry* own_ = nullptr;
  uint64_t hidden_ = 0;
  bool in_base_ = false;  // cur_ points into the base entries
};

static_assert(sizeof(Record::Entry) == 32);

// Records in order: those of one datagram as the decoder built them, or
// those a writer took. Records move through the pipeline's stages a batch at
// a time.
using RecordBatch = std::vector<Record>;

// A batch as the writers hand it to the outputs: every output that only
// reads records shares one.
using SharedBatch = std::shared_ptr<RecordBatch>;

}  // namespace ostrel::record
