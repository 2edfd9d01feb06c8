/*
 * Compiles a bound layout into a list of steps and runs them over a record's bytes. Compile adds
 * up the slot lengths into offsets and gives each step an Op that joins a read width with a kind
 * of translation. Run walks the steps and appends entries through an Appender, which also carries
 * whether the IP version has been named; fields without an Op of their own go through their
 * handler. The lookups at the end find numbers in a record, or judge which keys get written,
 * without running the steps. Reads are unchecked, so the bytes must cover the whole layout.
 */
#include "decoder/nflow/wire/program.h"

#include <cstdint>

#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/wire/in_place.h"
#include "utils/bigbytes/bigbytes.h"

namespace ostrel::decoder::nflow::wire {

using templates::TransformKind;
using translate::DirectKind;
using Read = BoundLayout::Read;

// The kinds of step, each for the reads that give the value its handler
// takes: an unsigned number of 1, 2, 4 or 8 bytes, or an address of 4 or
// 16. Any other pairing is kOther, through the handler (a port sent as
// text writes what its handler makes of text).
enum class DirectProgram::Op : uint8_t {
  // The order matters: Compile adds a width index to the first code of a group, and AlwaysWrites
  // tests the range from kNonzero4 to kPort64. A group has to stay together, with its widths
  // ascending.
  kUint8,  // StoreUnchanged
  kUint16,
  kUint32,
  kUint64,
  kIPv4,  // StoreUnchanged
  kIPv6,
  kAddress4,  // IpAddr
  kAddress6,
  kNonzero4,  // IpAddrNonzero
  kNonzero6,
  kPort8,  // L4Port
  kPort16,
  kPort32,
  kPort64,
  kLabel8,  // LabelPattern
  kLabel16,
  kLabel32,
  kLabel64,
  kDuration8,  // Duration
  kDuration16,
  kDuration32,
  kDuration64,
  kOther,
};

namespace {

// The place of a width within a group of four codes; -1 means no such code, and Compile then
// leaves the step at kOther.
int UintWidth(Read read) {
  switch (read) {
    case Read::kU8:
      return 0;
    case Read::kU16:
      return 1;
    case Read::kU32:
      return 2;
    case Read::kU64:
      return 3;
    default:
      return -1;
  }
}
int AddressWidth(Read read) {
  return read == Read::kIPv4 ? 0 : read == Read::kIPv6 ? 1 : -1;
}

// Where a step appends: as DirectOut does, the keys packed once, when the
// layout was compiled.
class Appender {
 public:
  Appender(std::vector<Record::Entry>& entries, bool version_named)
      : entries_(entries), version_named_(version_named) {}
  template <typename V>
  [[gnu::always_inline]] void Add(const EntryKey& key, V&& value) {
    // Appends without looking for the key, so two fields that write the same key leave two
    // entries, in layout order.
    entries_.emplace_back(key, std::forward<V>(value));
  }
  // Through the handlers' form, for the IP version's keys.
  template <typename V>
  [[gnu::always_inline]] void Set(const EntryKey& key, V&& value) {
    Add(key, std::forward<V>(value));
  }
  // WriteAddress: the first address of the flow names its version.
  template <size_t n>
  [[gnu::always_inline]] void Address(const EntryKey& key, const uint8_t* at) {
    // The address goes in ahead of the version's entries, and a version that is already named
    // stays as it is, even if this address is of the other size.
    Add(key, Value::AddressAt<n>(at));
    if (version_named_) return;
    translate::NameIpVersion(*this, n == 4, translate::kIpVersionVerEntry,
                             translate::kIpVersionNameEntry);
    version_named_ = true;
  }
  template <size_t n>
  [[gnu::always_inline]] void Nonzero(const EntryKey& key, const uint8_t* at) {
    // Leaves before the version is named, so an unspecified address does not settle it and a later
    // address still can.
    if (translate::Unspecified(AddressAt<n>(at))) return;
    Address<n>(key, at);
  }
  template <typename U>
  [[gnu::always_inline]] void Port(const EntryKey& key, const uint8_t* at) {
    if (const uint64_t port = BigAt<U>(at); port != 0) Add(key, port);
  }
  // WriteLabel, with the row's table and gate.
  template <typename U>
  [[gnu::always_inline]] void Label(const EntryKey& key, const EntryKey& id_key,
                                    const translate::Handling& handling, const uint8_t* at,
                                    const translate::TranslateSettings& settings) {
    const uint64_t code = BigAt<U>(at);
    if (const std::optional<std::string_view> label = handling.table.Lookup(code)) {
      Add(key, Text::Static(*label));
    } else {
      Add(key, translate::UnknownLabel(code));
    }
    // The code's own entry comes after the label, and does not depend on whether the table knew
    // the code.
    if (translate::KeepId(handling.gate, settings)) Add(id_key, code);
  }
  // The unit sent is fixed in the step, while the target unit comes from the settings of each run,
  // so one program serves different settings.
  template <typename U>
  [[gnu::always_inline]] void Duration(const EntryKey& key, utils::timeutils::Unit from,
                                       const uint8_t* at,
                                       const translate::TranslateSettings& settings) {
    Add(key, utils::timeutils::TimeTicksConv(BigAt<U>(at), std::optional(from),
                                             settings.duration));
  }
  std::vector<Record::Entry>& entries() { return entries_; }
  bool version_named() const { return version_named_; }
  void set_version_named(bool named) { version_named_ = named; }

 private:
  std::vector<Record::Entry>& entries_;
  bool version_named_;
};

}  // namespace

std::optional<DirectProgram> DirectProgram::Compile(const BoundLayout& layout) {
  // The limit keeps every offset within the 16 bits that a step and a UintField have for it, so
  // the casts below lose nothing.
  if (layout.Direct() == nullptr || layout.FixedBytes() > UINT16_MAX) return std::nullopt;
  DirectProgram program;
  // A layout's fields are few and known: the steps are sized once.
  program.steps_.reserve(layout.slots().size());
  size_t offset = 0;
  for (const BoundLayout::Slot& slot : layout.slots()) {
    const size_t at = offset;
    offset += slot.length;
    // A skipped field needs no step, but its length must already be in the offset or every later
    // field would be read too early.
    if (slot.kind == TransformKind::kSkip) continue;
    // A float that is infinite or not a number is left out of the fields, so a layout with one
    // could not promise the same fields for each record.
    if (slot.kind == TransformKind::kFloat) return std::nullopt;
    const translate::Binding& bound = *slot.binding;
    // Starts as kOther, and the switch changes that only where the read fits the kind. The
    // handling is kept as a pointer, as is the binding in a copied slot, so both must outlive the
    // program.
    Step step{Op::kOther, {}, static_cast<uint16_t>(at), 0, {}, {}, bound.handling};
    const int width = UintWidth(slot.read);
    const int address = AddressWidth(slot.read);
    const auto code = [](Op first, int index) {
      // For example, a port read as kU16 has width 1, and kPort8 + 1 is kPort16.
      return static_cast<Op>(static_cast<uint8_t>(first) + index);
    };
    switch (translate::KindOf(bound)) {
      case DirectKind::kUnchanged:
        step.key = bound.name;
        if (width >= 0) step.op = code(Op::kUint8, width);
        if (address >= 0) step.op = code(Op::kIPv4, address);
        break;
      case DirectKind::kAddress:
        step.key = bound.keys[0];
        if (address >= 0) step.op = code(Op::kAddress4, address);
        break;
      case DirectKind::kAddressNonzero:
        step.key = bound.keys[0];
        if (address >= 0) step.op = code(Op::kNonzero4, address);
        break;
      case DirectKind::kL4Port:
        step.key = bound.keys[0];
        if (width >= 0) step.op = code(Op::kPort8, width);
        break;
      case DirectKind::kLabel:
        step.key = bound.keys[0];
        step.id_key = bound.keys[1];
        if (width >= 0) step.op = code(Op::kLabel8, width);
        break;
      case DirectKind::kDuration:
        step.key = bound.name;
        step.unit = bound.handling->convert.unit;
        if (width >= 0) step.op = code(Op::kDuration8, width);
        break;
      case DirectKind::kOther:
        break;
    }
    if (step.op == Op::kOther) {
      // The index is taken before the push, so it is the place the slot is about to get.
      step.other = static_cast<uint16_t>(program.others_.size());
      program.others_.push_back(slot);
    }
    program.steps_.push_back(step);
  }
  return program;
}

// Everything a step calls is made part of the loop: an entry appended by a
// call costs as much as the step's own work.
[[gnu::flatten]] void DirectProgram::Run(const uint8_t* bytes, std::vector<Record::Entry>& entries,
                                         bool version_named,
                                         const translate::TranslateSettings& settings) const {
  // Starts from the caller's answer: if the base already names the version, no address in this
  // record does.
  Appender out(entries, version_named);
  for (const Step& step : steps_) {
    const uint8_t* at = bytes + step.offset;
    switch (step.op) {
      case Op::kUint8:
        out.Add(step.key, BigAt<uint8_t>(at));
        break;
      case Op::kUint16:
        out.Add(step.key, BigAt<uint16_t>(at));
        break;
      case Op::kUint32:
        out.Add(step.key, BigAt<uint32_t>(at));
        break;
      case Op::kUint64:
        out.Add(step.key, BigAt<uint64_t>(at));
        break;
      case Op::kIPv4:
        // Unlike kAddress4, this writes the address alone and names no IP version.
        out.Add(step.key, Value::AddressAt<4>(at));
        break;
      case Op::kIPv6:
        out.Add(step.key, Value::AddressAt<16>(at));
        break;
      case Op::kAddress4:
        out.Address<4>(step.key, at);
        break;
      case Op::kAddress6:
        out.Address<16>(step.key, at);
        break;
      case Op::kNonzero4:
        out.Nonzero<4>(step.key, at);
        break;
      case Op::kNonzero6:
        out.Nonzero<16>(step.key, at);
        break;
      case Op::kPort8:
        out.Port<uint8_t>(step.key, at);
        break;
      case Op::kPort16:
        out.Port<uint16_t>(step.key, at);
        break;
      case Op::kPort32:
        out.Port<uint32_t>(step.key, at);
        break;
      case Op::kPort64:
        out.Port<uint64_t>(step.key, at);
        break;
      case Op::kLabel8:
        out.Label<uint8_t>(step.key, step.id_key, *step.handling, at, settings);
        break;
      case Op::kLabel16:
        out.Label<uint16_t>(step.key, step.id_key, *step.handling, at, settings);
        break;
      case Op::kLabel32:
        out.Label<uint32_t>(step.key, step.id_key, *step.handling, at, settings);
        break;
      case Op::kLabel64:
        out.Label<uint64_t>(step.key, step.id_key, *step.handling, at, settings);
        break;
      case Op::kDuration8:
        out.Duration<uint8_t>(step.key, step.unit, at, settings);
        break;
      case Op::kDuration16:
        out.Duration<uint16_t>(step.key, step.unit, at, settings);
        break;
      case Op::kDuration32:
        out.Duration<uint32_t>(step.key, step.unit, at, settings);
        break;
      case Op::kDuration64:
        out.Duration<uint64_t>(step.key, step.unit, at, settings);
        break;
      default: {  // Op::kOther
        const BoundLayout::Slot& slot = others_[step.other];
        const RawField field{slot.name,      Transform({at, slot.length}, slot.kind),
                             false,          slot.enrichment,
                             slot.translate, slot.enrich,
                             slot.binding};
        // Writes to the same list as the other steps, so entries keep the layout's order.
        translate::DirectOut direct(out.entries(), out.version_named());
        slot.binding->direct(direct, field, *slot.binding, settings);
        // The handler may have named the version; without taking the answer back, the next address
        // step would name it again.
        out.set_version_named(direct.VersionNamed());
        break;
      }
    }
  }
}

namespace {

// Every field of `layout` that gives a value, in layout order, with where it
// is and whether its value is an unsigned number.
struct Valued {
  Key name;
  DirectProgram::UintField at;
  bool uint;
};
template <typename Visit>
void ForEachValued(const BoundLayout& layout, Visit&& visit) {
  size_t offset = 0;
  for (const BoundLayout::Slot& slot : layout.slots()) {
    const size_t at = offset;
    offset += slot.length;
    if (slot.kind == TransformKind::kSkip) continue;
    const bool uint = slot.kind == TransformKind::kUnsigned || slot.kind == TransformKind::kBoolean;
    // The visitor returns false to end the walk. The offset fits 16 bits only for a layout that
    // Compile has accepted.
    if (!visit(Valued{slot.name, {static_cast<uint16_t>(at), slot.length, slot.read}, uint})) {
      return;
    }
  }
}

}  // namespace

std::optional<DirectProgram::UintField> DirectProgram::LastUint(const BoundLayout& layout,
                                                                Key name) {
  std::optional<UintField> last;
  ForEachValued(layout, [&](const Valued& field) {
    // Later matches overwrite earlier ones, so the walk must run to the end. A field of the same
    // name that is not an unsigned number is passed over and does not clear what was found.
    if (field.uint && field.name == name) last = field.at;
    return true;
  });
  return last;
}

std::optional<DirectProgram::UintField> DirectProgram::FirstUint(const BoundLayout& layout,
                                                                 Key name) {
  std::optional<UintField> first;
  ForEachValued(layout, [&](const Valued& field) {
    // The first field of the name decides, whatever its type. With a string a followed by an
    // unsigned a, this gives nothing while LastUint gives the second.
    if (field.name != name) return true;
    if (field.uint) first = field.at;
    return false;
  });
  return first;
}

uint64_t DirectProgram::Read(const uint8_t* bytes, const UintField& field) {
  const uint8_t* at = bytes + field.offset;
  switch (field.read) {
    case Read::kU8:
      return BigAt<uint8_t>(at);
    case Read::kU16:
      return BigAt<uint16_t>(at);
    case Read::kU32:
      return BigAt<uint32_t>(at);
    case Read::kU64:
      return BigAt<uint64_t>(at);
    default:
      // Widths without a read of their own are taken by the field's length.
      return utils::bigbytes::BigBytesToUint64({at, field.length});
  }
}

bool DirectProgram::AlwaysWrites(Key key) const {
  for (const Step& step : steps_) {
    // A port of 0 and an unspecified address write nothing, and the other
    // kinds depend on their handlers; the rest write their first key always.
    const bool always = step.op != Op::kOther && !(step.op >= Op::kNonzero4 && step.op <= Op::kPort64);
    // Looks at a step's first key only. A label's code key and the IP version's keys are not
    // counted, so false means not guaranteed, not that the key stays unwritten.
    if (always && step.key == key) return true;
  }
  return false;
}

}  // namespace ostrel::decoder::nflow::wire
