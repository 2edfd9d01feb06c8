#include "outputs/kafka/conf.h"

#include "conf/validations/validations.h"

namespace ostrel::outputs::kafka {

std::expected<std::shared_ptr<Conf>, std::string> NewConf(const envconf::LookupFn& lookup) {
  using envconf::F;
  using envconf::kNone;
  using envconf::kPlainInt;
  static const auto kFields = envconf::Fields<Conf>(
      "Conf", F(&Conf::Enable, "Enable", "NV_RUZU_OUTPUT_KAFKA_ENABLE", "false", ""),
      F(&Conf::PoolSize, "PoolSize", "NV_RUZU_OUTPUT_KAFKA_POOL_SIZE", kNone, "", kPlainInt),
      F(&Conf::Brokers, "Brokers", "NV_RUZU_OUTPUT_KAFKA_BROKERS", kNone,
        "required_if=Enable true"),
      F(&Conf::Version, "Version", "NV_RUZU_OUTPUT_KAFKA_VERSION", "1.0.0", ""),
      F(&Conf::ClientID, "ClientID", "NV_RUZU_OUTPUT_KAFKA_CLIENT_ID", "norvane-ostrel", ""),
      F(&Conf::RackID, "RackID", "NV_RUZU_OUTPUT_KAFKA_RACK_ID", kNone, ""),
      F(&Conf::Timeout, "Timeout", "NV_RUZU_OUTPUT_KAFKA_TIMEOUT", "30", "min=1", kPlainInt),
      F(&Conf::Topic, "Topic", "NV_RUZU_OUTPUT_KAFKA_TOPIC", "norvane-flow-tessel",
        "required_if=Enable true,not_empty"),
      F(&Conf::PartitionKey, "PartitionKey", "NV_RUZU_OUTPUT_KAFKA_PARTITION_KEY",
        "ruzu.export.ip.addr", ""),
      F(&Conf::SaslEnable, "SaslEnable", "NV_RUZU_OUTPUT_KAFKA_SASL_ENABLE", "false", ""),
      F(&Conf::SaslUsername, "SaslUsername", "NV_RUZU_OUTPUT_KAFKA_SASL_USERNAME", kNone,
        "required_if=SaslEnable true"),
      F(&Conf::SaslPassword, "SaslPassword", "NV_RUZU_OUTPUT_KAFKA_SASL_PASSWORD", kNone,
        "required_if=SaslEnable true"),
      F(&Conf::TLSEnable, "TLSEnable", "NV_RUZU_OUTPUT_KAFKA_TLS_ENABLE", "false", ""),
      F(&Conf::TLSCaFile, "TLSCaFile", "NV_RUZU_OUTPUT_KAFKA_TLS_CA_CERT_FILEPATH", kNone,
        "file_if_set"),
      F(&Conf::TLSCertFile, "TLSCertFile", "NV_RUZU_OUTPUT_KAFKA_TLS_CERT_FILEPATH", kNone,
        "file_if_set"),
      F(&Conf::TLSKeyFile, "TLSKeyFile", "NV_RUZU_OUTPUT_KAFKA_TLS_KEY_FILEPATH", kNone,
        "file_if_set"),
      F(&Conf::TLSInsecureSkipVerify, "TLSInsecureSkipVerify",
        "NV_RUZU_OUTPUT_KAFKA_TLS_SKIP_VERIFICATION", "false", ""),
      F(&Conf::ProducerMaxMessageBytes, "ProducerMaxMessageBytes",
        "NV_RUZU_OUTPUT_KAFKA_PRODUCER_MAX_MESSAGE_BYTES", "1000000", "min=1", kPlainInt),
      F(&Conf::ProducerRequiredAcks, "ProducerRequiredAcks",
        "NV_RUZU_OUTPUT_KAFKA_PRODUCER_REQUIRED_ACKS", "1", ""),
      F(&Conf::ProducerTimeout, "ProducerTimeout", "NV_RUZU_OUTPUT_KAFKA_PRODUCER_TIMEOUT", "10",
        "min=5", kPlainInt),
      F(&Conf::ProducerCompression, "ProducerCompression",
        "NV_RUZU_OUTPUT_KAFKA_PRODUCER_COMPRESSION", "0", ""),
      F(&Conf::ProducerCompressionLevel, "ProducerCompressionLevel",
        "NV_RUZU_OUTPUT_KAFKA_PRODUCER_COMPRESSION_LEVEL", "-1000", "", kPlainInt),
      F(&Conf::ProducerFlushBytes, "ProducerFlushBytes",
        "NV_RUZU_OUTPUT_KAFKA_PRODUCER_FLUSH_BYTES", "1000000", "min=0", kPlainInt),
      F(&Conf::ProducerFlushMessages, "ProducerFlushMessages",
        "NV_RUZU_OUTPUT_KAFKA_PRODUCER_FLUSH_MESSAGES", "1024", "min=1", kPlainInt),
      F(&Conf::ProducerFlushFrequency, "ProducerFlushFrequency",
        "NV_RUZU_OUTPUT_KAFKA_PRODUCER_FLUSH_FREQUENCY", "500", "min=100", kPlainInt),
      F(&Conf::ProducerFlushMaxMessages, "ProducerFlushMaxMessages",
        "NV_RUZU_OUTPUT_KAFKA_PRODUCER_FLUSH_MAX_MESSAGES", "0", "min=0", kPlainInt),
      F(&Conf::ProducerRetryMax, "ProducerRetryMax", "NV_RUZU_OUTPUT_KAFKA_PRODUCER_RETRY_MAX",
        "3", "min=0", kPlainInt),
      F(&Conf::ProducerRetryBackoff, "ProducerRetryBackoff",
        "NV_RUZU_OUTPUT_KAFKA_PRODUCER_RETRY_BACKOFF", "100", "min=50", kPlainInt));
  auto conf = envconf::NewConf(kFields, {conf::validations::FileIfSet, conf::validations::NotEmpty},
                               lookup);
  if (!conf) return std::unexpected(std::move(conf.error()));
  return std::make_shared<Conf>(std::move(*conf));
}

}  // namespace ostrel::outputs::kafka
