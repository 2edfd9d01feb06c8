#include "decoder/nflow/enrich/enrich.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "decoder/enum/itu/itu.h"
#include "decoder/nflow/enrich/access.h"
#include "decoder/nflow/enrich/binding.h"
#include "decoder/nflow/enrich/enrich_fields.h"
#include "decoder/nflow/enrich/option_kinds.h"
#include "decoder/nflow/enrich/pass.h"
#include "decoder/nflow/enrich/plan.h"
#include "decoder/nflow/enrich/text_memo.h"
#include "decoder/nflow/enrich/enrich_steps.h"
#include "decoder/nflow/translate/handlers.h"
#include "utils/iptext/iptext.h"
#include "utils/iputils/iputils.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

namespace eip = ipaddr::enrichipaddr;

constexpr Key kExportIPAddr = "ruzu.export.ip.addr";
constexpr Key kIsServer = "ruzu.isServer";
constexpr Key kAppName = "app.name";

// The operator's name needs both codes. Translation has written them under
// their ".code" keys before enrichment starts, so their order in the
// template does not matter. A miss names the network code, never the
// country's.
void MobileNetworkName(Record& record) {
  const uint64_t* country = record.GetAs<uint64_t>("mobile.country.code");
  const uint64_t* network = record.GetAs<uint64_t>("mobile.network.code");
  if (country == nullptr || network == nullptr) return;
  if (const std::optional<std::string_view> name = enums::itu::Mnc.Lookup(*country, *network)) {
    record.Set("mobile.network.name", Text::Static(*name));
  } else {
    record.Set("mobile.network.name", Text(translate::UnknownLabel(*network)));
  }
}

// N + a suffix for a field name N, remembered by the name's address.
struct SuffixKey {
  std::string_view suffix;
  TextMemo<Key, 64> memo;
  std::unordered_map<std::string_view, Key> keys;

  Key Of(Key name) {
    return memo.Get(name, [this](Key name) {
      auto found = keys.find(name);
      if (found != keys.end()) return found->second;
      const Key key = InternKey(std::string(name).append(suffix));
      if (keys.size() < 4096) keys.emplace(name, key);
      return key;
    });
  }
};

}  // namespace

// Field names come from the element tables, so the few that carry the tags
// of these keys are interned once per task.
struct SuffixKeysScratch {
  SuffixKey name{".name", {}, {}};
  SuffixKey port_id{".l4.port.id", {}, {}};
};

SuffixKeysScratch& Scratch::MakeSuffixKeys() { return Made(suffix_keys_); }

namespace {

Key NameKey(Key name, Scratch& scratch) { return scratch.suffix_keys().name.Of(name); }
Key PortIDKey(Key name, Scratch& scratch) { return scratch.suffix_keys().port_id.Of(name); }

// An address text back to the bytes the caches key exporters by: an IPv4
// address (also one written in its IPv6-mapped form) as 4 bytes.
std::optional<net::IPAddr> ParseIP(std::string_view text) {
  std::optional<net::IPAddr> parsed = net::IPAddr::Parse(text);
  if (parsed) *parsed = parsed->Unmapped();
  return parsed;
}

// Whether the address reads "0.0.0.0", which is never looked up.
bool IsZeroV4(const IPAddr& addr) {
  static constexpr uint8_t kMapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  const uint8_t* v4 = addr.bytes.data();
  if (addr.len == 16) {
    if (std::memcmp(addr.bytes.data(), kMapped, 12) != 0) return false;
    v4 += 12;
  } else if (addr.len != 4) {
    return false;
  }
  return (v4[0] | v4[1] | v4[2] | v4[3]) == 0;
}

void UserApp(Record& record, const RawField& field, Role role, std::string_view address,
             const cached::apps::AppUserDef& apps, Scratch& scratch) {
  const uint64_t* port = record.GetAs<uint64_t>(PortIDKey(field.name, scratch));
  if (port == nullptr || *port == 0) return;
  const std::string_view name = apps.Fetch(address, *port);
  if (name.empty()) return;
  record.SetIfAbsent(kAppName, Text(name));
  if (role == Role::kSrc) record.SetIfAbsent(kIsServer, Text::Static("source"));
  if (role == Role::kDst) record.SetIfAbsent(kIsServer, Text::Static("destination"));
}


}  // namespace

eip::EnrichIPaddr::Batch& DatagramEnrichment::Lookups() {
  if (!lookups_) lookups_.emplace(*components_.EnrichIPaddr);
  return *lookups_;
}

void DatagramEnrichment::Prefetch(std::span<const RawField> fields) {
  if (!conf_.EnrichEnable || components_.EnrichIPaddr == nullptr) return;
  for (const RawField& field : fields) {
    if (field.enrich.empty() || BindingOf(field).block != Block::kIPAddr) continue;
    if (const IPAddr* addr = get_if<IPAddr>(&field.value)) Lookups().Prefetch(*addr);
  }
}

void DatagramEnrichment::BeginExporter(std::string_view address) {
  if (!gathers_ || address.empty() || address == "0.0.0.0") return;
  Lookups().Begin(address);
}

void DatagramEnrichment::Begin(std::span<const RawField> fields) {
  if (!gathers_) return;
  for (const RawField& field : fields) {
    const IPAddr* addr = get_if<IPAddr>(&field.value);
    if (addr == nullptr || (addr->len != 4 && addr->len != 16)) continue;
    const Binding bound = BindingOf(field);
    if (bound.block == Block::kIPAddr) {
      if (bound.role() != Role::kNone && !IsZeroV4(*addr)) Lookups().Begin(*addr);
    } else if (bound.names_exporter()) {
      // The record names its exporter itself (a mediator's export): the
      // exporter step looks that address up.
      text_.clear();
      utils::iptext::AppendIP(text_, addr->Span());
      BeginExporter(text_);
    }
  }
}

void DatagramEnrichment::Exporter(Record& base) {
  if (!conf_.EnrichEnable || components_.EnrichIPaddr == nullptr) return;
  if (!has_exporter_) return;
  if (!exporter_known_) {
    exporter_known_ = true;
    // Looked up once: every base of the datagram gets the same entries.
    Record attributes;
    if (exporter_ != "0.0.0.0") {
      WriteIPaddrAttrs(Lookups().Fetch(exporter_), exporter_, IPaddrMode::kExporter, {},
                       attributes, conf_, scratch_);
    }
    for (const auto& [key, value] : std::as_const(attributes)) attributes_.emplace_back(key, value);
  }
  for (const auto& [key, value] : attributes_) base.Set(key, value);
}

void DatagramEnrichment::ExporterOf(Record& record) {
  if (components_.EnrichIPaddr == nullptr) return;
  const Text* address = record.GetAs<Text>(kExportIPAddr);
  if (exporter_known_) {
    if (address != nullptr && *address == exporter_) {
      // Translation writes before this step: a key of its own that the
      // exporter's attributes name is replaced, as the step would.
      for (const auto& [key, value] : attributes_) {
        const Value* held = std::as_const(record).Get(key);
        if (held == nullptr || !(*held == value)) record.Set(key, value);
      }
      return;
    }
    // The flow names another exporter than the datagram's sender.
    for (const auto& [key, value] : attributes_) record.Erase(key);
  }
  if (address == nullptr || *address == "0.0.0.0") return;
  const std::string text = address->str();
  WriteIPaddrAttrs(Lookups().Fetch(text), text, IPaddrMode::kExporter, {}, record, conf_,
                   scratch_);
}

bool DatagramEnrichment::ExporterInBase(const Record& record, const EnrichPlan& plan) {
  if (components_.EnrichIPaddr == nullptr) return true;  // the step does nothing
  const void* base = record.SharedBaseOf().get();
  if (exporter_held_.base == base && exporter_held_.plan == plan.Serial()) return exporter_held_.yes;
  // Found where the base holds them, the exporter's address and attributes
  // are the same in every record of the point; a record's own key may
  // differ from record to record, and is looked at in each.
  const Position named = plan.Start()[plan.SlotOf(Name::kExportIPAddr)];
  const Text* address = record.ValueAs<Text>(named);
  if (!exporter_known_ || address == nullptr || *address != exporter_) return false;
  bool in_base = named < Record::kNowhere;
  for (const auto& [key, value] : attributes_) {
    const Position at = record.Locate(key);
    if (at == Record::kNowhere || !(*record.ValueAt(at) == value)) return false;
    in_base = in_base && at < Record::kNowhere;
  }
  if (in_base) exporter_held_ = {base, plan.Serial(), true};
  return true;
}

bool DatagramEnrichment::HoldsPlanned(const Record& record, const EnrichPlan& plan, bool known) {
  if (!plan.OfShape()) return true;
  if (!known) {
    const void* base = record.SharedBaseOf().get();
    const bool base_known = shape_held_.base == base && shape_held_.plan == plan.Serial();
    if (!plan.Holds(record, base_known)) return false;
    shape_held_ = {base, plan.Serial(), true};
  }
  held_ = plan.Serial();
  return true;
}

const net::IPAddr& DatagramEnrichment::ExportIP(std::string_view text) {
  if (has_exporter_ && text == exporter_) return export_ip_;
  other_ip_ = ParseIP(text).value_or(net::IPAddr());
  return other_ip_;
}

// The block of an "ip_addr" field: the attributes of its address, the
// server of a multicast or broadcast flow, locality and applications. The
// planned pass leaves it to the full pass (returns false, having written
// nothing) when the attributes hold a user key or applications apply.
template <typename A, typename KeysOf>
bool AddressField(A& a, const RawField& field, Role role, const KeysOf& keys, const Conf& conf,
                  const cached::Components& components, DatagramEnrichment& datagram,
                  Scratch& scratch, std::string& text_buffer) {
  if (role == Role::kNone) return true;
  const IPAddr* addr = get_if<IPAddr>(&field.value);
  if (addr == nullptr) return true;
  if (addr->len != 4 && addr->len != 16) return true;
  const std::span<const uint8_t> bytes = addr->Span();
  const bool is_private = utils::iputils::IsPrivate(bytes);
  const bool apps = conf.EnrichAppUserDefEnable &&
                    (is_private ? conf.EnrichAppUserDefPrivate : conf.EnrichAppUserDefPublic) &&
                    components.AppUserDef && !components.AppUserDef->empty();
  if (A::kPlanned && apps) return false;
  std::string_view text;
  if (components.EnrichIPaddr != nullptr && !IsZeroV4(*addr)) {
    const Text* name = nullptr;
    const std::shared_ptr<const eip::AttrMap>& attrs =
        datagram.Lookups().FetchShared(*addr, is_private, name);
    text = name->view();
    const IPaddrMode mode = role == Role::kNexthop ? IPaddrMode::kNexthop : IPaddrMode::kEndpoint;
    if (!WriteAttrs(a, keys(),
                    AnswerWritesOf(attrs, mode, datagram.asn_lookup_preferred(), scratch), *name,
                    field.name)) {
      return false;
    }
  } else if (apps) {
    text_buffer.clear();
    utils::iptext::AppendIP(text_buffer, bytes);
    text = text_buffer;
  }
  if ((role == Role::kSrc || role == Role::kDst) &&
      (utils::iputils::IsMcast(bytes) || utils::iputils::IsBcast(bytes))) {
    a.Set(a.At(Name::kIsServer), Text::Static(role == Role::kSrc ? "source" : "destination"));
  }
  if (!is_private) {
    a.Set(a.At(Name::kLocality), Text::Static("public"));
  } else {
    a.SetIfAbsent(a.At(Name::kLocality), Text::Static("private"));
  }
  if constexpr (!A::kPlanned) {
    if (apps) UserApp(a.record(), field, role, text, *components.AppUserDef, scratch);
  }
  return true;
}
template bool AddressField(PlannedAccess&, const RawField&, Role, const PlannedKeys<AttrSlots>&,
                           const Conf&, const cached::Components&, DatagramEnrichment&, Scratch&,
                           std::string&);

namespace {

// The per-field step of the full pass.
void FieldStep(Record& record, const RawField& field, const Conf& conf,
               const cached::Components& components, DatagramEnrichment& datagram, Pass& pass) {
  const Binding bound = BindingOf(field);
  Scratch& scratch = datagram.scratch();
  switch (bound.block) {
    case Block::kNone:
      break;
    case Block::kMnc:
      MobileNetworkName(record);
      break;
    case Block::kIPAddr: {
      const Role role = bound.role();
      if (role == Role::kNone) break;
      SearchAccess a(record);
      // Interned on first use only: most fields never need them.
      const auto keys = [&]() -> const AttrKeys& { return AttrKeysOf(field.name, scratch); };
      AddressField(a, field, role, keys, conf, components, datagram, scratch,
                   datagram.text_buffer());
      break;
    }
    case Block::kOption: {
      // The identifiers whose names exporters announce in options data,
      // keyed by the exporter the record names.
      const Text* exporter = record.GetAs<Text>(kExportIPAddr);
      if (exporter == nullptr) break;
      const OptionKind& kind = OptionKindAt(bound.option());
      if (kind.shape == OptionKind::Shape::kAttributes) {
        const Bytes* id = get_if<Bytes>(&field.value);
        if (id == nullptr) break;
        const cached::optiondata::Attrs attrs =
            kind.fetch_attributes(components, datagram.ExportIP(*exporter), *id);
        for (const auto& [key, value] : std::as_const(*attrs)) record.Set(key, value);
        break;
      }
      const uint64_t* id = get_if<uint64_t>(&field.value);
      if (id == nullptr) break;
      if (*id == 0 && !kind.zero_name.empty()) {
        record.Set(NameKey(field.name, scratch), Text::Static(kind.zero_name));
        break;
      }
      if (*id == 0 && !kind.names_zero) break;
      record.Set(NameKey(field.name, scratch),
                 Text(kind.fetch_name(components, datagram.ExportIP(*exporter), *id)));
      break;
    }
    default:
      EnrichField(record, field, bound, conf, components, scratch, pass.srcPortNamed,
                  pass.dstPortNamed);
      break;
  }
}

}  // namespace

// 3 to 10 (sampling, the TCP SYN rule, client and server roles, the flow
// identifiers, session state, totals and joins), then 11: the protocol and
// ICMP identifiers stay only when every identifier is kept. Returns the
// most own keys the record held.
template <typename A>
size_t FinishSteps(A& a, const Conf& conf, const cached::Components& components,
                   DatagramEnrichment& datagram, Pass& pass) {
  pass.sampleRate = ApplySampling(a, *components.SampleRate, &datagram.sample_rates());
  ApplyTCPSynRule(a, pass.sampleRate);
  ApplyClientServer(a, conf.EnrichExpandClisrv, pass.srcPortNamed, pass.dstPortNamed,
                    datagram.scratch());
  ApplyFlowIdentifiers(a, conf, pass.sampleRate, &datagram.scratch().texts);
  normalizeRuzuBytes(a, conf.EnrichTotalsIfNoDeltas);
  normalizeRuzuPackets(a, conf.EnrichTotalsIfNoDeltas);
  ApplyJoins(a, conf, &datagram.scratch());
  const size_t peak = a.OwnSize();
  if (!conf.resolved.keep_all) {
    if constexpr (A::kPlanned) {
      a.EraseLast(std::array<Slot, 3>{a.At(Name::kProtoID), a.At(Name::kIcmpTypeID),
                                      a.At(Name::kIcmpCodeID)});
    } else {
      a.Erase(KeyOf(Name::kProtoID));
      a.Erase(KeyOf(Name::kIcmpTypeID));
      a.Erase(KeyOf(Name::kIcmpCodeID));
    }
  }
  return peak;
}
template size_t FinishSteps(PlannedAccess&, const Conf&, const cached::Components&,
                            DatagramEnrichment&, Pass&);

size_t EndPass(Record& record, const Conf& conf, size_t peak) {
  record.Unfollow();
  // 12. The configured fields to drop.
  for (const std::string& key : conf.DropFields) {
    if (!key.empty()) record.Erase(key);
  }
  record.ReleaseIndex();  // the record is built
  return peak;
}

size_t ContinueFull(Record& record, std::span<const RawField> fields, size_t from, Pass& pass,
                    const Conf& conf, const cached::Components& components,
                    DatagramEnrichment& datagram) {
  // 2. Each field by its enrichment tag, in list order.
  for (size_t i = from; i < fields.size(); ++i) {
    if (!fields[i].enrich.empty()) FieldStep(record, fields[i], conf, components, datagram, pass);
  }
  SearchAccess a(record);
  return EndPass(record, conf, FinishSteps(a, conf, components, datagram, pass));
}

size_t Enrich(Record& record, std::span<const RawField> fields, const Conf& conf,
              const cached::Components& components) {
  Scratch scratch;
  DatagramEnrichment datagram(conf, components, scratch);
  return Enrich(record, fields, conf, components, datagram);
}

size_t Enrich(Record& record, std::span<const RawField> fields, const Conf& conf,
              const cached::Components& components, DatagramEnrichment& datagram,
              Record::PathPoint point, uint64_t names, bool same_keys) {
  // 0. The gate: with enrichment off the record stays as translation left it.
  if (!conf.EnrichEnable) {
    record.ReleaseIndex();  // the record is built
    return record.OwnSize();
  }
  const uint64_t held_before = datagram.TakeHeld();
  if (point) {
    const EnrichPlan* plan = datagram.scratch().plans().For(
        point, record, fields, components.EnrichIPaddr != nullptr, datagram.scratch(), names);
    if (plan != nullptr &&
        datagram.HoldsPlanned(record, *plan, same_keys && held_before == plan->Serial())) {
      return RunPlanned(record, fields, *plan, conf, components, datagram);
    }
  }
  Pass pass;
  // Records of one layout mostly take the same steps over the same keys:
  // the record follows where the records before it found them. Every key
  // the steps up to 11 ask for lives as long as the process; the drop list
  // of step 12 is the settings' own.
  record.Follow(datagram.scratch().paths);
  // 1. The exporter's own attributes.
  datagram.ExporterOf(record);
  return ContinueFull(record, fields, 0, pass, conf, components, datagram);
}

}  // namespace ostrel::decoder::nflow::enrich
