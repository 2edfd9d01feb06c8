#pragma once

// The settings rows that both search outputs declare alike, each under its
// own variable prefix ("NV_RUZU_OUTPUT_OPENSEARCH_"). They come in groups
// because the outputs place them differently among their other rows, and
// the order of the rows is the order in which a load reports its errors.

#include <array>
#include <expected>
#include <memory>
#include <string>

#include "conf/validations/validations.h"
#include "envconf/envconf.h"

namespace ostrel::outputs::search {

inline constexpr std::string_view kRequiredWhenEnabled = "required_if=Enable true";

// What names a record's index: which of its times dates it, how long an
// index lasts, and the suffix after the date.
template <typename C, envconf::Literal Prefix>
std::array<envconf::Field<C>, 3> IndexNameRows() {
  using envconf::F;
  using envconf::Variable;
  return {
      F(&C::TimestampSource, "TimestampSource", Variable<Prefix, "TIMESTAMP_SOURCE">(), "end",
        "required_if=Enable true,oneof=start end export collect"),
      F(&C::IndexPeriod, "IndexPeriod", Variable<Prefix, "INDEX_PERIOD">(), "daily",
        "required_if=Enable true,oneof=daily weekly monthly ilm rollover"),
      F(&C::IndexSuffix, "IndexSuffix", Variable<Prefix, "INDEX_SUFFIX">(), "", ""),
  };
}

// Whether the index template is installed, and over one already there.
template <typename C, envconf::Literal Prefix>
std::array<envconf::Field<C>, 2> IndexTemplateSwitchRows() {
  using envconf::F;
  using envconf::Variable;
  return {
      F(&C::IndexTemplateEnable, "IndexTemplateEnable",
        Variable<Prefix, "INDEX_TEMPLATE_ENABLE">(), "true", ""),
      F(&C::IndexTemplateOverwrite, "IndexTemplateOverwrite",
        Variable<Prefix, "INDEX_TEMPLATE_OVERWRITE">(), "true", ""),
  };
}

// The index settings the template fills in: shards, replicas, refresh
// interval and codec.
template <typename C, envconf::Literal Prefix>
std::array<envconf::Field<C>, 4> IndexTemplateIndexRows() {
  using envconf::F;
  using envconf::Variable;
  return {
      F(&C::IndexTemplateShards, "IndexTemplateShards",
        Variable<Prefix, "INDEX_TEMPLATE_SHARDS">(), "3", "required_if=Enable true,min=1"),
      F(&C::IndexTemplateReplicas, "IndexTemplateReplicas",
        Variable<Prefix, "INDEX_TEMPLATE_REPLICAS">(), "1", ""),
      F(&C::IndexTemplateRefreshInterval, "IndexTemplateRefreshInterval",
        Variable<Prefix, "INDEX_TEMPLATE_REFRESH_INTERVAL">(), "10s", kRequiredWhenEnabled),
      F(&C::IndexTemplateCodec, "IndexTemplateCodec", Variable<Prefix, "INDEX_TEMPLATE_CODEC">(),
        "best_compression", "required_if=Enable true,oneof=default best_compression"),
  };
}

// The state management policy and the ingest pipelines the template names.
template <typename C, envconf::Literal Prefix>
std::array<envconf::Field<C>, 3> IndexTemplatePolicyRows() {
  using envconf::F;
  using envconf::Variable;
  return {
      F(&C::IndexTemplateISMPolicy, "IndexTemplateISMPolicy",
        Variable<Prefix, "INDEX_TEMPLATE_ISM_POLICY">(), "", ""),
      F(&C::IndexTemplatePipelineDefault, "IndexTemplatePipelineDefault",
        Variable<Prefix, "INDEX_TEMPLATE_PIPELINE_DEFAULT">(), "_none", kRequiredWhenEnabled),
      F(&C::IndexTemplatePipelineFinal, "IndexTemplatePipelineFinal",
        Variable<Prefix, "INDEX_TEMPLATE_PIPELINE_FINAL">(), "_none", kRequiredWhenEnabled),
  };
}

// How a store is reached: over TLS or not, trusting which authority, and
// how failed requests are tried again.
template <typename C, envconf::Literal Prefix>
std::array<envconf::Field<C>, 7> TransportRows() {
  using envconf::F;
  using envconf::kPlainInt;
  using envconf::Variable;
  return {
      F(&C::TLSEnable, "TLSEnable", Variable<Prefix, "TLS_ENABLE">(), "false", ""),
      F(&C::TLSSkipVerification, "TLSSkipVerification", Variable<Prefix, "TLS_SKIP_VERIFICATION">(),
        "false", ""),
      F(&C::TLSCACertFilepath, "TLSCACertFilepath", Variable<Prefix, "TLS_CA_CERT_FILEPATH">(), "",
        "file_if_set"),
      F(&C::RetryEnable, "RetryEnable", Variable<Prefix, "RETRY_ENABLE">(), "true", ""),
      F(&C::RetryOnTimeoutEnable, "RetryOnTimeoutEnable",
        Variable<Prefix, "RETRY_ON_TIMEOUT_ENABLE">(), "true", ""),
      F(&C::MaxRetries, "MaxRetries", Variable<Prefix, "MAX_RETRIES">(), "3", "", kPlainInt),
      F(&C::RetryBackoff, "RetryBackoff", Variable<Prefix, "RETRY_BACKOFF">(), "1000",
        kRequiredWhenEnabled, kPlainInt),
  };
}

// The client certificate files: all three or none, each an existing file.
template <typename C, envconf::Literal Prefix>
std::array<envconf::Field<C>, 3> ClientCertificateRows() {
  using envconf::F;
  using envconf::Variable;
  return {
      F(&C::ClientCACertFilepath, "ClientCACertFilepath",
        Variable<Prefix, "CLIENT_CA_CERT_FILEPATH">(), "",
        "required_with=ClientCertFilepath ClientKeyFilepath,file_if_set"),
      F(&C::ClientCertFilepath, "ClientCertFilepath", Variable<Prefix, "CLIENT_CERT_FILEPATH">(),
        "", "required_with=ClientCACertFilepath ClientKeyFilepath,file_if_set"),
      F(&C::ClientKeyFilepath, "ClientKeyFilepath", Variable<Prefix, "CLIENT_KEY_FILEPATH">(), "",
        "required_with=ClientCACertFilepath ClientCertFilepath,file_if_set"),
  };
}

// Loads a search output's settings from `table`, every directory and file
// they name checked to exist.
template <typename C>
std::expected<std::shared_ptr<C>, std::string> LoadSettings(const envconf::Table<C>& table,
                                                            const envconf::LookupFn& lookup) {
  auto conf = envconf::NewConf(table, {conf::validations::DirIfSet, conf::validations::FileIfSet},
                               lookup);
  if (!conf) return std::unexpected(std::move(conf.error()));
  return std::make_shared<C>(std::move(*conf));
}

}  // namespace ostrel::outputs::search
