/*
 * Answers IP-address lookups by calculation from the address text alone. RuleAddressService wraps
 * one function for each kind of attribute in a Rule and hands the five to the service as its
 * sources; a lookup that reaches Rule::Fetch goes straight to that function. Apart from the host
 * name, the answers come from remainders of Mix, so they hang together: a listed threat has an
 * even Mix and therefore the subnet "office".
 */
#include "testing/address_rules.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "record/record.h"

namespace ostrel::testing {
namespace {

namespace eip = ipaddr::enrichipaddr;
using record::Strings;

// A number of `text` that stays the same from run to run (FNV-1a).
uint32_t Mix(std::string_view text) {
  uint32_t h = 2166136261u;
  // The cast keeps a byte above 127 from being sign-extended where char is signed, which would
  // make the number differ between platforms. Two spellings of one IPv6 address give different
  // numbers.
  for (char c : text) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

// A source that answers every address by `rule`.
class Rule : public eip::Source {
 public:
  using Fn = std::optional<eip::AttrMap> (*)(std::string_view address);
  explicit Rule(Fn fn) : fn_(fn) {}
  std::optional<eip::AttrMap> Fetch(std::string_view address, uint64_t) override {
    return fn_(address);
  }

 private:
  Fn fn_;
};

std::optional<eip::AttrMap> AsOf(std::string_view address) {
  // From 64496 to 64511: a remainder of 5 gives 64501 and "Example 64501".
  const uint64_t asn = 64496 + Mix(address) % 16;
  return eip::AttrMap{{eip::kAsAsn, asn}, {eip::kAsOrg, "Example " + std::to_string(asn)}};
}

std::optional<eip::AttrMap> NameOf(std::string_view address) {
  std::string name = "host-" + std::string(address);
  for (char& c : name) {
    if (c == '.' || c == ':') c = '-';
  }
  return eip::AttrMap{{eip::kHostName, name}};
}

std::optional<eip::AttrMap> PlaceOf(std::string_view address) {
  struct Place {
    const char *city, *country, *code, *continent, *tz, *coord;
  };
  static constexpr Place kPlaces[] = {
      {"Stockholm", "Sweden", "SE", "EU", "Europe/Stockholm", "59.33,18.06"},
      {"Osaka", "Japan", "JP", "AS", "Asia/Tokyo", "34.69,135.50"},
      {"Lima", "Peru", "PE", "SA", "America/Lima", "-12.05,-77.04"},
  };
  // The 3 is the number of rows in kPlaces and must change with it: a larger one would read past
  // the table.
  const Place& p = kPlaces[Mix(address) % 3];
  return eip::AttrMap{{eip::kGeoCityName, p.city},       {eip::kGeoCountryName, p.country},
                      {eip::kGeoCountryCode, p.code},    {eip::kGeoContinentCode, p.continent},
                      {eip::kGeoTzName, p.tz},           {eip::kGeoLocCoord, p.coord}};
}

// One address in four is listed as a threat.
std::optional<eip::AttrMap> ThreatOf(std::string_view address) {
  if (Mix(address) % 4 != 0) return std::nullopt;
  return eip::AttrMap{{eip::kThreatName, Strings{"botnet"}},
                      {eip::kThreatFeedName, Strings{"Alpha"}}};
}

std::optional<eip::AttrMap> MetadataOf(std::string_view address) {
  // One bit picks all the values that vary, so "lab" comes with VLAN 20 and "north".
  const bool odd = Mix(address) % 2 == 1;
  return eip::AttrMap{{eip::kSubnetName, odd ? "lab" : "office"},
                      {eip::kSubnetTags, Strings{"a", odd ? "b" : "c"}},
                      {eip::kVlanTagID, uint64_t{odd ? 20u : 30u}},
                      {".site", odd ? "north" : "south"}};
}

std::optional<eip::AttrMap> KnownMetadataOf(std::string_view address) {
  // MetadataOf returns a map for every address, so the result is used without a check.
  std::optional<eip::AttrMap> attrs = MetadataOf(address);
  attrs->Erase(".site");
  return attrs;
}

}  // namespace

std::shared_ptr<eip::EnrichIPaddr> RuleAddressService(bool user_keys) {
  eip::Options options;
  eip::Enrichers enrichers;
  enrichers.metadata.enabled = true;
  enrichers.hostname.enabled = true;
  enrichers.maxmindAsn.enabled = true;
  enrichers.maxmindGeoip.enabled = true;
  enrichers.riskiqIPRep.enabled = true;
  enrichers.metadata.source = std::make_unique<Rule>(user_keys ? MetadataOf : KnownMetadataOf);
  enrichers.hostname.source = std::make_unique<Rule>(NameOf);
  enrichers.maxmindAsn.source = std::make_unique<Rule>(AsOf);
  enrichers.maxmindGeoip.source = std::make_unique<Rule>(PlaceOf);
  enrichers.riskiqIPRep.source = std::make_unique<Rule>(ThreatOf);
  auto service = eip::EnrichIPaddr::New(std::move(options), std::move(enrichers));
  // A failure ends the whole process with status 1, so callers have no error to handle.
  if (!service) {
    std::fprintf(stderr, "the IP-address service: %s\n", service.error().c_str());
    std::exit(1);
  }
  return *service;
}

}  // namespace ostrel::testing
