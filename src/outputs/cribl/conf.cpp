/*
 * Loads the Cribl settings through a table that ties each Conf field to its variable, default text
 * and validation rule, and returns a shared Conf or the error text.
 */
#include "outputs/cribl/conf.h"

#include "conf/validations/validations.h"

namespace ostrel::outputs::cribl {

std::expected<std::shared_ptr<Conf>, std::string> NewConf(const envconf::LookupFn& lookup) {
  using envconf::F;
  // Built once, on the first call, and shared by later ones; lookup stays out of it, so each call
  // reads the values anew. The default texts repeat the initializers in Conf, such as "8388608"
  // and "2000", and the two must be kept in step.
  static const auto kFields = envconf::Fields<Conf>(
      "Conf", F(&Conf::Enable, "Enable", "NV_RUZU_OUTPUT_CRIBL_ENABLE", "false", ""),
      F(&Conf::Addresses, "Addresses", "NV_RUZU_OUTPUT_CRIBL_ADDRESSES", "127.0.0.1:10080",
        "required_if=Enable true"),
      F(&Conf::Token, "Token", "NV_RUZU_OUTPUT_CRIBL_TOKEN", envconf::kNone,
        "required_if=Enable true"),
      F(&Conf::BatchMaxBytes, "BatchMaxBytes", "NV_RUZU_OUTPUT_CRIBL_BATCH_MAX_BYTES", "8388608",
        "required_if=Enable true", envconf::kPlainInt),
      F(&Conf::BatchDeadline, "BatchDeadline", "NV_RUZU_OUTPUT_CRIBL_BATCH_DEADLINE", "2000",
        "required_if=Enable true", envconf::kPlainInt),
      F(&Conf::TLSEnable, "TLSEnable", "NV_RUZU_OUTPUT_CRIBL_TLS_ENABLE", "true", ""),
      F(&Conf::TLSSkipVerification, "TLSSkipVerification",
        "NV_RUZU_OUTPUT_CRIBL_TLS_SKIP_VERIFICATION", "false", ""),
      F(&Conf::TLSCACertFilepath, "TLSCACertFilepath", "NV_RUZU_OUTPUT_CRIBL_TLS_CA_CERT_FILEPATH",
        envconf::kNone, "file_if_set"),
      F(&Conf::PoolSize, "PoolSize", "NV_RUZU_OUTPUT_CRIBL_POOL_SIZE", "1", "min=0",
        envconf::kPlainInt),
      F(&Conf::BatchPoolSize, "BatchPoolSize", "NV_RUZU_OUTPUT_CRIBL_BATCH_POOL_SIZE", "1", "",
        envconf::kPlainInt));
  // FileIfSet is handed over for the "file_if_set" rule on TLSCACertFilepath.
  auto conf = envconf::NewConf(kFields, {conf::validations::FileIfSet}, lookup);
  if (!conf) return std::unexpected(std::move(conf.error()));
  return std::make_shared<Conf>(std::move(*conf));
}

}  // namespace ostrel::outputs::cribl
