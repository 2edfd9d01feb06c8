#pragma once

// The Kafka output's settings.

#include <cstdint>
#include <expected>
#include <memory>
#include <string>

#include "envconf/envconf.h"

namespace ostrel::outputs::kafka {

struct Conf {
  bool Enable = false;
  int64_t PoolSize = 0;  // instances, each with its own producer; below 1 the fan-out picks W
  std::string Brokers;   // host:port, separated by ","
  std::string Version = "1.0.0";  // loaded; the producer negotiates versions with each broker
  std::string ClientID = "norvane-ostrel";
  std::string RackID;
  int64_t Timeout = 30;  // seconds: connecting, reading, writing, the start-up check
  std::string Topic = "norvane-flow-tessel";
  std::string PartitionKey = "ruzu.export.ip.addr";  // empty: messages carry no key
  bool SaslEnable = false;
  std::string SaslUsername;
  std::string SaslPassword;  // a credential: sent to the brokers, never logged
  bool TLSEnable = false;
  std::string TLSCaFile;
  std::string TLSCertFile;
  std::string TLSKeyFile;
  bool TLSInsecureSkipVerify = false;
  int64_t ProducerMaxMessageBytes = 1000000;
  int16_t ProducerRequiredAcks = 1;  // 0 none, 1 the leader, -1 all in-sync replicas
  int64_t ProducerTimeout = 10;      // seconds
  int8_t ProducerCompression = 0;    // 0 none, 1 gzip, 2 snappy, 3 lz4, 4 zstd
  int64_t ProducerCompressionLevel = -1000;  // -1000: the codec's own default
  int64_t ProducerFlushBytes = 1000000;
  int64_t ProducerFlushMessages = 1024;
  int64_t ProducerFlushFrequency = 500;  // milliseconds
  int64_t ProducerFlushMaxMessages = 0;  // 0: no limit
  int64_t ProducerRetryMax = 3;
  int64_t ProducerRetryBackoff = 100;  // milliseconds
};

// The rows NewConf loads, in the order it reports their errors; written
// from data/settings/outputs/kafka.tsv by scripts/gen_settings.py.
const envconf::Table<Conf>& SettingsTable();

// Loads Conf from the NV_RUZU_OUTPUT_KAFKA_* variables (or `lookup`).
std::expected<std::shared_ptr<Conf>, std::string> NewConf(
    const envconf::LookupFn& lookup = envconf::LookupProcessEnv);

}  // namespace ostrel::outputs::kafka
