#include "e2e_peers.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include "testing/http/bulkstore.h"
#include "testing/http/server.h"
#include "testing/kafka/mock_cluster.h"

namespace ostrel::bench {
namespace {

using Env = std::map<std::string, std::string>;
using testing::http::Received;
using testing::http::Reply;
using testing::http::Server;

// How often `needle` occurs in `text`, the occurrences not overlapping.
uint64_t Occurrences(std::string_view text, std::string_view needle) {
  uint64_t count = 0;
  for (size_t at = text.find(needle); at != std::string_view::npos;
       at = text.find(needle, at + needle.size())) {
    ++count;
  }
  return count;
}

// Elasticsearch or OpenSearch: the bulk API of a store, over plain HTTP as
// the outputs' defaults have it.
class SearchStore : public Peer {
 public:
  // `prefix`: the output's settings, e.g. "NV_RUZU_OUTPUT_OPENSEARCH".
  explicit SearchStore(std::string prefix) : prefix_(std::move(prefix)) {
    server_.SetHandler(testing::http::CountingStore(entries_));
  }

  Env Settings() const override {
    return {{prefix_ + "_ENABLE", "true"}, {prefix_ + "_ADDRESSES", server_.address()}};
  }
  uint64_t Delivered() override { return entries_->load(); }

 private:
  std::string prefix_;
  std::shared_ptr<std::atomic<uint64_t>> entries_ = std::make_shared<std::atomic<uint64_t>>(0);
  Server server_{{.tls = false, .requireClientCert = false, .keep = false, .wholeBodies = true}};
};

// A service that takes JSON events posted in batches, over TLS as the
// outputs' defaults have it; its certificate is trusted through the CA
// setting. A request without a body is a health check.
class EventService : public Peer {
 public:
  struct Kind {
    std::string_view opening;  // how each event of a body starts
    Reply health;              // the answer to a health check
    Reply events;              // the answer to a batch
    // The output's settings for the service at `address`, trusting `ca`.
    std::function<Env(const std::string& address, const std::string& ca)> settings;
  };

  explicit EventService(Kind kind) : kind_(std::move(kind)) {
    server_.SetHandler([kind = kind_, events = events_](const Received& r) -> std::optional<Reply> {
      if (r.body.empty()) return kind.health;
      *events += Occurrences(r.body, kind.opening);
      return kind.events;
    });
  }

  Env Settings() const override {
    return kind_.settings(server_.address(), testing::http::Certificates().serverCert);
  }
  uint64_t Delivered() override { return events_->load(); }

 private:
  Kind kind_;
  std::shared_ptr<std::atomic<uint64_t>> events_ = std::make_shared<std::atomic<uint64_t>>(0);
  Server server_{{.tls = true, .requireClientCert = false, .keep = false, .wholeBodies = true}};
};

// Kafka's mock cluster with the output's default topic.
class KafkaCluster : public Peer {
 public:
  static constexpr const char* kTopic = "norvane-flow-tessel";

  KafkaCluster() { cluster_.CreateTopic(kTopic, 1); }

  Env Settings() const override {
    return {{"NV_RUZU_OUTPUT_KAFKA_ENABLE", "true"},
            {"NV_RUZU_OUTPUT_KAFKA_BROKERS", cluster_.bootstraps()}};
  }
  // The last count read when the cluster does not answer in time.
  uint64_t Delivered() override {
    if (const auto produced = testing::kafka::Produced(cluster_.bootstraps(), kTopic)) {
      last_ = *produced;
    }
    return last_;
  }

 private:
  testing::kafka::MockCluster cluster_;
  uint64_t last_ = 0;
};

const Reply kSplunkNoData{400, R"({"text":"No data","code":5})"};
const Reply kSplunkSuccess{200, R"({"text":"Success","code":0})"};

}  // namespace

const std::vector<std::string_view>& PeerModes() {
  static const std::vector<std::string_view> modes = {"elasticsearch", "opensearch", "splunk",
                                                      "cribl", "kafka"};
  return modes;
}

bool IsPeerMode(std::string_view mode) {
  return std::find(PeerModes().begin(), PeerModes().end(), mode) != PeerModes().end();
}

std::unique_ptr<Peer> StartPeer(std::string_view mode) {
  if (mode == "elasticsearch") return std::make_unique<SearchStore>("NV_RUZU_OUTPUT_ELASTICSEARCH");
  if (mode == "opensearch") return std::make_unique<SearchStore>("NV_RUZU_OUTPUT_OPENSEARCH");
  if (mode == "splunk") {
    return std::make_unique<EventService>(EventService::Kind{
        .opening = R"({"event":)",
        .health = kSplunkNoData,
        .events = kSplunkSuccess,
        .settings = [](const std::string& address, const std::string& ca) -> Env {
          return {{"NV_RUZU_OUTPUT_SPLUNK_HEC_ENABLE", "true"},
                  {"NV_RUZU_OUTPUT_SPLUNK_HEC_ADDRESSES", address},
                  {"NV_RUZU_OUTPUT_SPLUNK_HEC_TOKEN", "e2e-bench-token"},
                  {"NV_RUZU_OUTPUT_SPLUNK_HEC_TLS_CA_CERT_FILEPATH", ca}};
        }});
  }
  if (mode == "cribl") {
    return std::make_unique<EventService>(EventService::Kind{
        .opening = R"({"_raw":)",
        .health = Reply{200, "{}"},
        .events = Reply{200, "{}"},
        .settings = [](const std::string& address, const std::string& ca) -> Env {
          return {{"NV_RUZU_OUTPUT_CRIBL_ENABLE", "true"},
                  {"NV_RUZU_OUTPUT_CRIBL_ADDRESSES", address},
                  {"NV_RUZU_OUTPUT_CRIBL_TOKEN", "e2e-bench-token"},
                  {"NV_RUZU_OUTPUT_CRIBL_TLS_CA_CERT_FILEPATH", ca}};
        }});
  }
  if (mode == "kafka") return std::make_unique<KafkaCluster>();
  throw std::invalid_argument("no peer for mode " + std::string(mode));
}

}  // namespace ostrel::bench
