/*
 * Supplies what turns a flow record into an ECS document: a fixed set of attributes and a list of
 * rules that map source fields to ECS names. The rules come from one constant table, which
 * GetECSMap expands into a new list for a given time precision. SharedECSMap keeps one built list
 * per precision behind a mutex, so callers on several threads share it instead of expanding the
 * table again. The attributes and the shared lists live until the process ends, so references to
 * them may be kept.
 */
#include "outputs/utils/ecs.h"

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace ostrel::outputs::utils {
namespace {

using record::Record;
using record::Text;

// What happens to a value on its way to the target: kNone leaves it as it is, kLower asks for
// lower case, and kTicks asks for a change of time unit that depends on the precision given to
// GetECSMap.
enum Conversion { kNone, kLower, kTicks };

// One rule in constant form. The views point at string literals, so the table needs no allocation
// and the text outlives every rule built from it.
struct Row {
  std::string_view source;
  // Not unique across rows: `ruzu.src.bytes` and `ruzu.in.bytes` both go to `source.bytes`, and
  // two VLAN tags share `network.vlan.id`. For a record that has both sources, the order of the
  // rows may matter, so keep it when editing.
  std::string_view target;
  Conversion conversion;
};

// The ECS map, in rule order.
constexpr Row kRows[] = {
    {"ruzu.export.ip.addr", "host.ip", kNone},
    {"ruzu.export.host.name", "host.name", kNone},
    {"ruzu.in.netif.index", "observer.ingress.interface.id", kNone},
    {"ruzu.in.netif.name", "observer.ingress.interface.name", kNone},
    {"ruzu.in.netif.alias", "observer.ingress.interface.alias", kNone},
    {"ruzu.out.netif.index", "observer.egress.interface.id", kNone},
    {"ruzu.out.netif.name", "observer.egress.interface.name", kNone},
    {"ruzu.out.netif.alias", "observer.egress.interface.alias", kNone},
    {"ruzu.export.type", "event.dataset", kNone},
    {"ruzu.export.timestamp", "event.created", kNone},
    {"ruzu.duration", "event.duration", kTicks},
    {"ruzu.end.timestamp", "event.end", kNone},
    {"ruzu.collect.timestamp", "event.ingested", kNone},
    {"ruzu.end.reason.name", "event.reason", kNone},
    {"ruzu.seq_num", "event.sequence", kNone},
    {"ruzu.start.timestamp", "event.start", kNone},
    {"ruzu.bytes", "network.bytes", kNone},
    {"ruzu.packets", "network.packets", kNone},
    {"l4.proto.id", "network.iana_number", kNone},
    {"l4.proto.name", "network.transport", kLower},
    {"ip.version.name", "network.type", kLower},
    {"app.name", "network.application", kLower},
    {"ruzu.community.id", "network.community_id", kNone},
    {"ruzu.direction.name", "network.direction", kLower},
    {"l7.proto.name", "network.protocol", kLower},
    {"ruzu.in.vlan.tag.id", "network.vlan.id", kNone},
    {"ruzu.in.vlan.s_tag.id", "network.vlan.id", kNone},
    {"ruzu.in.vlan.c_tag.id", "network.inner.vlan.id", kNone},
    {"ruzu.src.ip.addr", "source.ip", kNone},
    {"ruzu.src.host.name", "source.domain", kNone},
    {"ruzu.src.l4.port.id", "source.port", kNone},
    {"ruzu.src.mac.addr", "source.mac", kNone},
    {"ruzu.src.nat.ip.addr", "source.nat.ip", kNone},
    {"ruzu.src.nat.l4.port.id", "source.nat.port", kNone},
    {"ruzu.src.as.asn", "source.as.number", kNone},
    {"ruzu.src.as.org", "source.as.organization.name", kNone},
    {"ruzu.src.bytes", "source.bytes", kNone},
    {"ruzu.src.packets", "source.packets", kNone},
    {"ruzu.src.geo.city.name", "source.geo.city_name", kNone},
    {"ruzu.src.geo.country.name", "source.geo.country_name", kNone},
    {"ruzu.src.geo.country.code", "source.geo.country_iso_code", kNone},
    {"ruzu.src.geo.loc.coord", "source.geo.location", kNone},
    {"ruzu.src.host.domain", "source.registered_domain", kNone},
    {"ruzu.src.host.tld", "source.top_level_domain", kNone},
    {"ruzu.src.user.id", "source.user.id", kNone},
    {"ruzu.src.user.name", "source.user.name", kNone},
    {"ruzu.src.user.fullname", "source.user.full_name", kNone},
    {"ruzu.src.user.email", "source.user.email", kNone},
    {"ruzu.src.user.group.id", "source.user.group.id", kNone},
    {"ruzu.src.user.group.name", "source.user.group.name", kNone},
    {"ruzu.in.bytes", "source.bytes", kNone},
    {"ruzu.in.packets", "source.packets", kNone},
    {"ruzu.dst.ip.addr", "destination.ip", kNone},
    {"ruzu.dst.host.name", "destination.domain", kNone},
    {"ruzu.dst.l4.port.id", "destination.port", kNone},
    {"ruzu.dst.mac.addr", "destination.mac", kNone},
    {"ruzu.dst.nat.ip.addr", "destination.nat.ip", kNone},
    {"ruzu.dst.nat.l4.port.id", "destination.nat.port", kNone},
    {"ruzu.dst.as.asn", "destination.as.number", kNone},
    {"ruzu.dst.as.org", "destination.as.organization.name", kNone},
    {"ruzu.dst.bytes", "destination.bytes", kNone},
    {"ruzu.dst.packets", "destination.packets", kNone},
    {"ruzu.dst.geo.city.name", "destination.geo.city_name", kNone},
    {"ruzu.dst.geo.country.name", "destination.geo.country_name", kNone},
    {"ruzu.dst.geo.country.code", "destination.geo.country_iso_code", kNone},
    {"ruzu.dst.geo.loc.coord", "destination.geo.location", kNone},
    {"ruzu.dst.host.domain", "destination.registered_domain", kNone},
    {"ruzu.dst.host.tld", "destination.top_level_domain", kNone},
    {"ruzu.dst.user.id", "destination.user.id", kNone},
    {"ruzu.dst.user.name", "destination.user.name", kNone},
    {"ruzu.dst.user.fullname", "destination.user.full_name", kNone},
    {"ruzu.dst.user.email", "destination.user.email", kNone},
    {"ruzu.dst.user.group.id", "destination.user.group.id", kNone},
    {"ruzu.dst.user.group.name", "destination.user.group.name", kNone},
    {"ruzu.client.ip.addr", "client.ip", kNone},
    {"ruzu.client.host.name", "client.domain", kNone},
    {"ruzu.client.l4.port.id", "client.port", kNone},
    {"ruzu.client.mac.addr", "client.mac", kNone},
    {"ruzu.client.nat.ip.addr", "client.nat.ip", kNone},
    {"ruzu.client.nat.l4.port.id", "client.nat.port", kNone},
    {"ruzu.client.as.asn", "client.as.number", kNone},
    {"ruzu.client.as.org", "client.as.organization.name", kNone},
    {"ruzu.client.bytes", "client.bytes", kNone},
    {"ruzu.client.packets", "client.packets", kNone},
    {"ruzu.client.geo.city.name", "client.geo.city_name", kNone},
    {"ruzu.client.geo.country.name", "client.geo.country_name", kNone},
    {"ruzu.client.geo.country.code", "client.geo.country_iso_code", kNone},
    {"ruzu.client.geo.loc.coord", "client.geo.location", kNone},
    {"ruzu.client.host.domain", "client.registered_domain", kNone},
    {"ruzu.client.host.tld", "client.top_level_domain", kNone},
    {"ruzu.client.user.id", "client.user.id", kNone},
    {"ruzu.client.user.name", "client.user.name", kNone},
    {"ruzu.client.user.fullname", "client.user.full_name", kNone},
    {"ruzu.client.user.email", "client.user.email", kNone},
    {"ruzu.client.user.group.id", "client.user.group.id", kNone},
    {"ruzu.client.user.group.name", "client.user.group.name", kNone},
    {"ruzu.server.ip.addr", "server.ip", kNone},
    {"ruzu.server.host.name", "server.domain", kNone},
    {"ruzu.server.l4.port.id", "server.port", kNone},
    {"ruzu.server.mac.addr", "server.mac", kNone},
    {"ruzu.server.nat.ip.addr", "server.nat.ip", kNone},
    {"ruzu.server.nat.l4.port.id", "server.nat.port", kNone},
    {"ruzu.server.as.asn", "server.as.number", kNone},
    {"ruzu.server.as.org", "server.as.organization.name", kNone},
    {"ruzu.server.bytes", "server.bytes", kNone},
    {"ruzu.server.packets", "server.packets", kNone},
    {"ruzu.server.geo.city.name", "server.geo.city_name", kNone},
    {"ruzu.server.geo.country.name", "server.geo.country_name", kNone},
    {"ruzu.server.geo.country.code", "server.geo.country_iso_code", kNone},
    {"ruzu.server.geo.loc.coord", "server.geo.location", kNone},
    {"ruzu.server.host.domain", "server.registered_domain", kNone},
    {"ruzu.server.host.tld", "server.top_level_domain", kNone},
    {"ruzu.server.user.id", "server.user.id", kNone},
    {"ruzu.server.user.name", "server.user.name", kNone},
    {"ruzu.server.user.fullname", "server.user.full_name", kNone},
    {"ruzu.server.user.email", "server.user.email", kNone},
    {"ruzu.server.user.group.id", "server.user.group.id", kNone},
    {"ruzu.server.user.group.name", "server.user.group.name", kNone},
    {"user.fullname", "user.full_name", kNone},
};
// Stops the build when a row is lost or added by accident; change the number together with the
// rows.
static_assert(std::size(kRows) == 119);

}  // namespace

// The attributes that are the same for every document. The one Record is shared by all callers and
// handed out as const, so a caller that wants to add to it must work on a copy.
const Record& ECSAttrs() {
  // A local static is initialised once even when several threads arrive together. It is allocated
  // and never deleted, so no destructor runs at exit while another thread may still read it.
  static const Record* attrs = new Record{
      {"ecs.version", Text::Static("1.7.0")},
      {"agent.type", Text::Static("norvane-flow-collector")},
      {"agent.version", Text::Static("5.3.3")},
      {"event.kind", Text::Static("event")},
      {"event.category", Text::Static("network")},
      {"event.type", Text::Static("connection")},
      {"event.outcome", Text::Static("unknown")},
      {"event.module", Text::Static("ruzu")},
  };
  return *attrs;
}

// Expands the table into rules, one per row and in row order. `precision` is the unit the
// durations arrive in; it is passed on as given, so it must be a name that `timetickconv`
// understands. It affects only the `ruzu.duration` row, the one marked kTicks.
std::vector<schemamap::SchemaMap> GetECSMap(std::string_view precision) {
  std::vector<schemamap::SchemaMap> rules;
  rules.reserve(std::size(kRows));
  for (const Row& row : kRows) {
    // Starts with no transformations and no options, which is already the finished rule for a
    // kNone row.
    schemamap::SchemaMap rule{row.source, row.target, {}, {}};
    if (row.conversion == kLower) rule.Transformations = {"lowercase"};
    if (row.conversion == kTicks) {
      rule.Transformations = {"timetickconv"};
      // The target is fixed at `ns` and only the source varies: GetECSMap("ms") gives the
      // `event.duration` rule the source `ms` and the target `ns`. The view is turned into a
      // string here, as the rule outlives the call.
      rule.Options = {{"precision.target", "ns"}, {"precision.source", std::string(precision)}};
    }
    rules.push_back(std::move(rule));
  }
  return rules;
}

// Returns the list for `precision`, building it on the first request. Lists are told apart by the
// exact text, so `ms` and `MS` would get one each, and none is ever removed: the map grows with
// the number of different texts asked for.
const schemamap::SchemaMaps& SharedECSMap(std::string_view precision) {
  static std::mutex mu;
  // Never destroyed: preparing tasks may read a list until the process ends.
  static auto* built =
      new std::map<std::string, std::unique_ptr<schemamap::SchemaMaps>, std::less<>>;
  // Held during the build as well, so two threads that ask for a new precision at once get the
  // same list, built once. The lock covers only the lookup; callers read the returned list without
  // it, which works because nothing here changes a list after it is stored.
  std::lock_guard lock(mu);
  // std::less<> lets the map compare the view with its string keys directly, so a hit makes no
  // temporary string.
  auto it = built->find(precision);
  if (it == built->end()) {
    // The list is complete before it enters the map, so if building it throws, no half-made entry
    // stays behind and the next call tries again.
    it = built
             ->emplace(std::string(precision),
                       std::make_unique<schemamap::SchemaMaps>(GetECSMap(precision)))
             .first;
  }
  // The list sits in its own allocation and its entry is never erased, so this reference stays
  // valid when later calls add other precisions.
  return *it->second;
}

}  // namespace ostrel::outputs::utils
