#include "outputs/splunk/conf.h"

#include "conf/validations/validations.h"

namespace ostrel::outputs::splunk {

std::expected<std::shared_ptr<Conf>, std::string> NewConf(const envconf::LookupFn& lookup) {
  using envconf::F;
  static const auto kFields = envconf::Fields<Conf>(
      "Conf", F(&Conf::Enable, "Enable", "NV_RUZU_OUTPUT_SPLUNK_HEC_ENABLE", "false", ""),
      F(&Conf::CIMEnable, "CIMEnable", "NV_RUZU_OUTPUT_SPLUNK_HEC_CIM_ENABLE", "false", ""),
      F(&Conf::Addresses, "Addresses", "NV_RUZU_OUTPUT_SPLUNK_HEC_ADDRESSES", "127.0.0.1:8088",
        "required_if=Enable true"),
      F(&Conf::HECToken, "HECToken", "NV_RUZU_OUTPUT_SPLUNK_HEC_TOKEN", envconf::kNone,
        "required_if=Enable true"),
      F(&Conf::BatchMaxBytes, "BatchMaxBytes", "NV_RUZU_OUTPUT_SPLUNK_HEC_BATCH_MAX_BYTES", "10000",
        "required_if=Enable true"),
      F(&Conf::BatchDeadline, "BatchDeadline", "NV_RUZU_OUTPUT_SPLUNK_HEC_BATCH_DEADLINE", "2000",
        "required_if=Enable true"),
      F(&Conf::TLSEnable, "TLSEnable", "NV_RUZU_OUTPUT_SPLUNK_HEC_TLS_ENABLE", "true", ""),
      F(&Conf::PoolSize, "PoolSize", "NV_RUZU_OUTPUT_SPLUNK_HEC_POOL_SIZE", "1", "min=0"),
      F(&Conf::BatchPoolSize, "BatchPoolSize", "NV_RUZU_OUTPUT_SPLUNK_HEC_BATCH_POOL_SIZE", "1",
        ""),
      F(&Conf::TLSSkipVerification, "TLSSkipVerification",
        "NV_RUZU_OUTPUT_SPLUNK_HEC_TLS_SKIP_VERIFICATION", "false", ""),
      F(&Conf::TLSCACertFilepath, "TLSCACertFilepath",
        "NV_RUZU_OUTPUT_SPLUNK_HEC_TLS_CA_CERT_FILEPATH", envconf::kNone, "file_if_set"));
  auto conf = envconf::NewConf(kFields, {conf::validations::FileIfSet}, lookup);
  if (!conf) return std::unexpected(std::move(conf.error()));
  return std::make_shared<Conf>(std::move(*conf));
}

}  // namespace ostrel::outputs::splunk
