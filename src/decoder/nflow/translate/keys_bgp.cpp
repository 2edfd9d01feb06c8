#include <string>
#include <string_view>

#include "decoder/enum/iana/iana.h"
#include "decoder/nflow/translate/handlers.h"
#include "utils/bigbytes/bigbytes.h"
#include "utils/iputils/iputils.h"

namespace ostrel::decoder::nflow::translate {
namespace {

// The organisation of an AS number: the `Detail` of its entry, or "unknown".
std::string_view Organisation(const enums::Detail* table, uint64_t as) {
  if (table != nullptr) {
    if (const std::optional<enums::DetailEntry> entry = table->Lookup(as)) return entry->Detail;
  }
  return "unknown";
}

// org + " (" + the AS number + ")".
Text AsLabel(std::string_view org, uint64_t as) {
  return NamedCode(org, as);
}

// The AS part (hi) and the low 16 bits of a community, joined by ":".
std::string CommunityText(uint64_t community) {
  std::string text = Decimal(community >> 16);
  text += ':';
  text += Decimal(community & 0xFFFF);
  return text;
}

// The AS part's handle (or its number) + ": " + the community's description,
// or + ": unknown (" + the community text + ")".
std::string CommunityLabel(uint64_t community, std::string_view text, const enums::Detail& asn,
                           const enums::TextTable& communities) {
  const uint64_t as = community >> 16;
  std::string label;
  if (const std::optional<enums::DetailEntry> entry = asn.Lookup(as)) {
    label = entry->Label;
  } else {
    label = Decimal(as);
  }
  if (const std::optional<std::string_view> description = communities.Lookup(text)) {
    label += ": ";
    label += *description;
  } else {
    label += ": unknown (";
    label += text;
    label += ')';
  }
  return label;
}

}  // namespace

// The AS numbers of sRuzu gateway data: 0 and 2^32 - 1 both mean "none".
void SflowAsn(Record& record, const RawField& field, const Binding& bound,
              const TranslateSettings&) {
  const uint64_t* as = AsUint(field);
  if (as == nullptr || *as == 0 || *as == 0xFFFFFFFF) return;
  const std::string_view org = Organisation(bound.handling->table.details, *as);
  record.Set(bound.keys[0], *as);
  record.Set(bound.keys[1], Text::Static(org));
  record.Set(bound.keys[2], AsLabel(org, *as));
}

// An AS path: every hop named, 0 included, so the three lists stay aligned.
void AsnHops(Record& record, const RawField& field, const Binding& bound,
             const TranslateSettings&) {
  const Uints* hops = get_if<Uints>(&field.value);
  if (hops == nullptr || hops->empty()) return;
  Strings orgs;
  Strings labels;
  orgs.reserve(hops->size());
  labels.reserve(hops->size());
  for (uint64_t as : *hops) {
    const std::string_view org = Organisation(bound.handling->table.details, as);
    orgs.emplace_back(org);
    labels.push_back(AsLabel(org, as));
  }
  record.Set(bound.keys[0], *hops);
  record.Set(bound.keys[1], std::move(orgs));
  record.Set(bound.keys[2], std::move(labels));
}

// The community text is the identifier records key on, so it is written
// whatever the identifier setting says.
void BgpCommunityWith(Record& record, const RawField& field, const Binding& bound,
                      const enums::Detail& asn, const enums::TextTable& communities) {
  const uint64_t* community = AsUint(field);
  if (community == nullptr) return;
  std::string text = CommunityText(*community);
  std::string label = CommunityLabel(*community, text, asn, communities);
  record.Set(bound.keys[0], std::move(text));
  record.Set(bound.keys[1], std::move(label));
}

void BgpCommunitiesWith(Record& record, const RawField& field, const Binding& bound,
                        const enums::Detail& asn, const enums::TextTable& communities) {
  const Uints* list = get_if<Uints>(&field.value);
  if (list == nullptr || list->empty()) return;
  Strings texts;
  Strings labels;
  texts.reserve(list->size());
  labels.reserve(list->size());
  for (uint64_t community : *list) {
    texts.push_back(CommunityText(community));
    labels.push_back(CommunityLabel(community, texts.back(), asn, communities));
  }
  record.Set(bound.keys[0], std::move(texts));
  record.Set(bound.keys[1], std::move(labels));
}

void BgpCommunity(Record& record, const RawField& field, const Binding& bound,
                  const TranslateSettings&) {
  BgpCommunityWith(record, field, bound, enums::iana::Asn, enums::iana::BgpCommunities);
}

void BgpCommunities(Record& record, const RawField& field, const Binding& bound,
                    const TranslateSettings&) {
  BgpCommunitiesWith(record, field, bound, enums::iana::Asn, enums::iana::BgpCommunities);
}

// An MPLS VPN route distinguisher: a 2-byte type and a 6-byte value whose
// layout the type selects. The type itself is kept only under "all".
void MplsIpVpnRouteDist(Record& record, const RawField& field, const Binding& bound,
                        const TranslateSettings& settings) {
  // The element is 8 bytes on the wire; tables that read it as an octet
  // array give those bytes, which are the same big-endian number.
  uint64_t value = 0;
  if (const uint64_t* number = AsUint(field)) {
    value = *number;
  } else if (const Bytes* bytes = get_if<Bytes>(&field.value); bytes != nullptr && bytes->size() == 8) {
    value = utils::bigbytes::BigBytesToUint64(*bytes);
  } else {
    return;
  }
  const uint64_t* rd = &value;
  const uint64_t type = *rd >> 48;
  if (settings.keep_all) {
    record.Set(bound.keys[0], type);
  } else {
    record.Erase(bound.keys[0]);
  }
  uint64_t as = 0;
  switch (type) {
    case 0:  // 2-byte AS, 4-byte assigned number
      record.Set(bound.keys[1], *rd & 0xFFFFFFFF);
      as = (*rd >> 32) & 0xFFFF;
      record.Set(bound.keys[2], as);
      break;
    case 1: {  // IPv4 address, 2-byte assigned number
      record.Set(bound.keys[1], *rd & 0xFFFF);
      const auto ip = utils::iputils::U32toIP4(static_cast<uint32_t>(*rd >> 16));
      record.Set(bound.keys[4], nflow::IPAddr(ip));
      return;
    }
    case 2:  // 4-byte AS, 2-byte assigned number
      record.Set(bound.keys[1], *rd & 0xFFFF);
      as = (*rd >> 16) & 0xFFFFFFFF;
      record.Set(bound.keys[2], as);
      break;
    default:
      return;
  }
  // Only a known organisation is named here: no "unknown" text.
  const enums::Detail* table = bound.handling->table.details;
  if (as == 0 || table == nullptr) return;
  if (const std::optional<enums::DetailEntry> entry = table->Lookup(as)) {
    record.Set(bound.keys[3], Text::Static(entry->Detail));
  }
}

}  // namespace ostrel::decoder::nflow::translate
