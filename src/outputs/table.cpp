/*
 * Holds one constant row per output, pairing its name with plain function pointers that read its
 * settings, size its pool, build it and, for some, give the decoders an encoder. Small templates
 * turn a Conf member into such functions, so a row states only what sets its output apart.
 * Settings are read when a function is called, so the table itself keeps no state.
 */
#include "outputs/table.h"

#include "outputs/cribl/output.h"
#include "outputs/elasticsearch/output.h"
#include "outputs/kafka/output.h"
#include "outputs/logzio/output.h"
#include "outputs/monitor/output.h"
#include "outputs/opensearch/output.h"
#include "outputs/riskiq/output.h"
#include "outputs/splunk/output.h"
#include "outputs/stdout/output.h"

namespace ostrel::outputs {
namespace {

// The member is a template argument rather than a capture, so each instance is an ordinary
// function whose address fits a row. It is dereferenced to find out whether the output is on, so
// the Conf must hold settings even for one that is off.
template <auto kMember>
bool Enabled(const Conf& conf) {
  return (conf.*kMember)->Enable;
}

template <auto kMember>
int64_t Setting(const Conf& conf) {
  return (conf.*kMember)->PoolSize;
}

// Fallbacks for a pool setting below 1: with 8 workers, Cores gives 8 and One gives 1.
int64_t Cores(int64_t cores) { return cores; }
int64_t One(int64_t) { return 1; }

constexpr auto kNeedsRecords = Documents::kNeedsRecords;

// The decoders' encoding for an output that reads the decoder settings;
// none without them.
template <auto kMember, auto kEncoder>
record::BatchEncoder AtDecode(const Conf& conf) {
  if (!conf.Decoder) return {};
  return kEncoder(*(conf.*kMember), *conf.Decoder);
}

// A row with an empty pool rule runs one task, and its make ignores the size. A row that ends
// after make leaves atDecode null.
const OutputEntry kTable[] = {
    {"elasticsearch", kNeedsRecords, Enabled<&Conf::Elasticsearch>,
     {Setting<&Conf::Elasticsearch>, Cores, "NV_RUZU_OUTPUT_ELASTICSEARCH_POOL_SIZE"},
     [](Conf& conf, int64_t size) { return elasticsearch::NewOutput(conf.Elasticsearch, size); },
     AtDecode<&Conf::Elasticsearch, elasticsearch::EncoderAtDecode>},
    {"kafka", kNeedsRecords, Enabled<&Conf::Kafka>,
     {Setting<&Conf::Kafka>, Cores, "NV_RUZU_OUTPUT_KAFKA_POOL_SIZE"},
     [](Conf& conf, int64_t size) { return kafka::NewOutput(conf.Kafka, size); },
     [](const Conf& conf) { return kafka::EncoderAtDecode(*conf.Kafka); }},
    {"logzio", kNeedsRecords, Enabled<&Conf::Logzio>,
     {Setting<&Conf::Logzio>, One, "NV_RUZU_OUTPUT_LOGZIO_POOL_SIZE"},
     [](Conf& conf, int64_t size) { return logzio::NewOutput(conf.Logzio, size); }},
    {"monitor", Documents::kCountOnly, Enabled<&Conf::Monitor>, {},
     [](Conf& conf, int64_t) { return monitor::NewOutput(conf.Monitor); }},
    {"riskiq", kNeedsRecords, Enabled<&Conf::RiskIQ>,
     {Setting<&Conf::RiskIQ>, HalfCores, "NV_RUZU_OUTPUT_RISKIQ_POOL_SIZE"},
     [](Conf& conf, int64_t size) { return riskiq::NewOutput(conf.RiskIQ, size); }},
    {"splunk", kNeedsRecords, Enabled<&Conf::Splunk>,
     {Setting<&Conf::Splunk>, Cores, "NV_RUZU_OUTPUT_SPLUNK_HEC_POOL_SIZE"},
     [](Conf& conf, int64_t size) { return splunk::NewOutput(conf.Splunk, size); },
     AtDecode<&Conf::Splunk, splunk::EncoderAtDecode>},
    {"cribl", kNeedsRecords, Enabled<&Conf::Cribl>,
     {Setting<&Conf::Cribl>, Cores, "NV_RUZU_OUTPUT_CRIBL_POOL_SIZE"},
     [](Conf& conf, int64_t size) { return cribl::NewOutput(conf.Cribl, size); },
     [](const Conf& conf) { return cribl::EncoderAtDecode(*conf.Cribl); }},
    {"stdout", kNeedsRecords, Enabled<&Conf::Stdout>, {},
     [](Conf& conf, int64_t) { return stdout::NewOutput(conf.Stdout); },
     [](const Conf& conf) {
       return stdout::Stdout::Encoder(conf.Stdout->Format, conf.Stdout->Buffers);
     }},
    {"opensearch", kNeedsRecords, Enabled<&Conf::OpenSearch>,
     {Setting<&Conf::OpenSearch>, Cores, "NV_RUZU_OUTPUT_OPENSEARCH_POOL_SIZE"},
     [](Conf& conf, int64_t size) {
       // NewOutput takes no size here, so the size must be in the settings before the call. It
       // replaces the configured PoolSize, which Setting reads back from then on.
       conf.OpenSearch->PoolSize = size;
       return opensearch::NewOutput(conf.OpenSearch);
     },
     AtDecode<&Conf::OpenSearch, opensearch::EncoderAtDecode>},
};

}  // namespace

std::span<const OutputEntry> Table() {
  return kTable;
}

}  // namespace ostrel::outputs
