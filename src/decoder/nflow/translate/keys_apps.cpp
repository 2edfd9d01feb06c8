#include <charconv>
#include <string>
#include <string_view>

#include "decoder/enum/iana/iana.h"
#include "decoder/nflow/appid.h"
#include "decoder/nflow/translate/handlers.h"

namespace ostrel::decoder::nflow::translate {
namespace {

constexpr Key kAppId = "app.id";
constexpr Key kAppProtoId = "app.proto.id";
constexpr Key kIsServer = "ruzu.isServer";

// "prefix: " + the value in decimal, for vendors whose application ids name
// nothing without the vendor's own lists.
void VendorAppId(Record& record, const RawField& field, const Binding& bound,
                 const TranslateSettings& settings, std::string_view prefix) {
  if (settings.keep_all) record.Set(bound.keys[0], field.value);
  const uint64_t* id = AsUint(field);
  if (id == nullptr) return;
  std::string name(prefix);
  name += Decimal(*id);
  record.Set(bound.keys[1], std::move(name));
}

// "ruzu." + name + suffix. The sRuzu layouts name these fields "in" and
// "out", whose keys are spelled out; any other name is interned once per
// distinct text.
Key NetifKey(Key name, size_t format) {
  static constexpr std::string_view kSuffixes[] = {".netif.index", ".vlan.tag.id",
                                                   ".device.entity.index"};
  static constexpr Key kIn[] = {"ruzu.in.netif.index", "ruzu.in.vlan.tag.id",
                                "ruzu.in.device.entity.index"};
  static constexpr Key kOut[] = {"ruzu.out.netif.index", "ruzu.out.vlan.tag.id",
                                 "ruzu.out.device.entity.index"};
  if (name == "in") return kIn[format];
  if (name == "out") return kOut[format];
  std::string key = "ruzu.";
  key += name;
  key += kSuffixes[format];
  return InternKey(key);
}

void WriteNetif(Record& record, Key name, uint64_t format, uint64_t value) {
  if (format > 2) return;
  record.Set(NetifKey(name, format), value);
}

}  // namespace

// The service name of a port, or "TCP/" (or "UDP/") and the number when the
// registry has none.
void ServicePortWith(Record& record, const RawField& field, const Binding& bound,
                     const TranslateSettings& settings, std::string_view proto,
                     const enums::TextTable& services) {
  const uint64_t* port = AsUint(field);
  if (port == nullptr || *port == 0) return;
  if (settings.keep_not_none) record.Set(bound.keys[0], *port);
  // "TCP:443": the protocol, ":" and the port, built without allocating.
  char key[32];
  const size_t n = proto.copy(key, 8);
  key[n] = ':';
  char* end = std::to_chars(key + n + 1, key + sizeof key, *port).ptr;
  const std::string_view lookup(key, static_cast<size_t>(end - key));
  if (const std::optional<std::string_view> service = services.Lookup(lookup)) {
    record.Set(bound.keys[1], Text::Static(*service));
  } else {
    key[n] = '/';
    record.Set(bound.keys[1], Text(lookup));
  }
}

void TcpL4Port(Record& record, const RawField& field, const Binding& bound,
               const TranslateSettings& settings) {
  ServicePortWith(record, field, bound, settings, "TCP", enums::iana::ServiceNames);
}

void UdpL4Port(Record& record, const RawField& field, const Binding& bound,
               const TranslateSettings& settings) {
  ServicePortWith(record, field, bound, settings, "UDP", enums::iana::ServiceNames);
}

// An application identifier: the engine is named here, the application
// itself by enrichment, which keys its cache on the same text form.
void AppId(Record& record, const RawField& field, const Binding& bound,
           const TranslateSettings& settings) {
  const Bytes* bytes = get_if<Bytes>(&field.value);
  if (bytes == nullptr || bytes->size() > 8) return;
  bool zero = true;
  for (uint8_t b : *bytes) zero = zero && b == 0;
  if (zero) return;  // also the empty value
  AppID id = ParseAppID(*bytes);
  if (settings.keep_all) record.Set(bound.keys[0], id.Class);
  record.Set(bound.keys[1], LabelOrUnknown(bound.handling->table, id.Class));
  if (settings.keep_not_none) record.Set(bound.keys[2], std::move(id.App));
}

void CubroAppId(Record& record, const RawField& field, const Binding& bound,
                const TranslateSettings& settings) {
  VendorAppId(record, field, bound, settings, "cubro: ");
}

void ViptelaAppId(Record& record, const RawField& field, const Binding& bound,
                  const TranslateSettings& settings) {
  VendorAppId(record, field, bound, settings, "viptela: ");
}

// application × 10000 + protocol.
void CognitixDpiClass(Record& record, const RawField& field, const Binding&,
                      const TranslateSettings&) {
  const uint64_t* value = AsUint(field);
  if (value == nullptr) return;
  record.Set(kAppId, *value / 10000);
  record.Set(kAppProtoId, *value % 10000);
}

// A 32-bit interface word: the format in the top 2 bits, the value below.
void SflowNetifFormatValue(Record& record, const RawField& field, const Binding& bound,
                           const TranslateSettings&) {
  const uint64_t* value = AsUint(field);
  if (value == nullptr) return;
  WriteNetif(record, bound.name, *value >> 30, *value & 0x3FFFFFFF);
}

// The expanded form: the format in the top 32 bits, the value in the low 32.
void SflowNetifFormatValueExpand(Record& record, const RawField& field, const Binding& bound,
                                 const TranslateSettings&) {
  const uint64_t* value = AsUint(field);
  if (value == nullptr) return;
  WriteNetif(record, bound.name, *value >> 32, *value & 0xFFFFFFFF);
}

// The initiator of a biflow is the client, so its peer is the server.
void BiflowDirection(Record& record, const RawField& field, const Binding& bound,
                     const TranslateSettings& settings) {
  const uint64_t* direction = AsUint(field);
  if (direction == nullptr) return;
  if (*direction == 1) record.Set(kIsServer, Text::Static("destination"));
  if (*direction == 2) record.Set(kIsServer, Text::Static("source"));
  WriteLabel(record, bound, *direction, bound.handling->table, Gate::kAll, settings);
}

}  // namespace ostrel::decoder::nflow::translate
