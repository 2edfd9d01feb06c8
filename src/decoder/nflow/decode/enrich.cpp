#include "decoder/nflow/decode/enrich.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "decoder/enum/itu/itu.h"
#include "decoder/nflow/translate/handlers.h"

namespace ostrel::decoder::nflow::decode {
namespace {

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

}  // namespace

void Enrich(Record& record, std::span<const RawField> fields, const Conf& /*conf*/,
            const cached::Components& /*components*/) {
  for (const RawField& field : fields) {
    if (field.enrich == "3gpp_mnc") {
      MobileNetworkName(record);
      break;
    }
  }
}

}  // namespace ostrel::decoder::nflow::decode
