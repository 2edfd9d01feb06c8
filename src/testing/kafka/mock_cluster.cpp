/*
 * Runs librdkafka's mock cluster inside the test process, refuses it when a broker listens beyond
 * loopback, and reads topics back. The cluster lives in a producer handle that the class owns,
 * while the two free functions each open a short-lived client and know the cluster by its
 * bootstrap string alone. Both first ask for the topic's partition count, and one deadline covers
 * that wait and the reading after it. Setup errors are thrown, but a topic that does not answer in
 * time gives an empty result.
 */
#include "testing/kafka/mock_cluster.h"

#include <librdkafka/rdkafka.h>
#include <librdkafka/rdkafka_mock.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ostrel::testing::kafka {
namespace {

void Quiet(const rd_kafka_t*, int, const char*, const char*) {}

// The caller owns the result until rd_kafka_new succeeds and takes it over.
rd_kafka_conf_t* QuietConf() {
  rd_kafka_conf_t* conf = rd_kafka_conf_new();
  rd_kafka_conf_set_log_cb(conf, Quiet);
  return conf;
}

void Set(rd_kafka_conf_t* conf, const char* name, const std::string& value) {
  char error[512];
  if (rd_kafka_conf_set(conf, name, value.c_str(), error, sizeof error) != RD_KAFKA_CONF_OK) {
    throw std::runtime_error(error);
  }
}

// Throws unless every TCP socket listening on `port` is bound to an address
// of 127.0.0.0/8, and one is.
void CheckLoopbackOnly(uint16_t port) {
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream in(table);
    std::string line;
    std::getline(in, line);  // the heading
    bool found = false;
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state;
      fields >> slot >> local >> remote >> state;
      const size_t colon = local.find(':');
      if (state != "0A" || colon == std::string::npos) continue;  // not listening
      // The kernel prints the port in hexadecimal: 9092 appears as 2384.
      if (std::stoul(local.substr(colon + 1), nullptr, 16) != port) continue;
      // The address in the byte order of the host: 127.x.y.z ends in 7F.
      const std::string address = local.substr(0, colon);
      if (address.size() != 8 || address.substr(6) != "7F") {
        throw std::runtime_error("the mock cluster listens on " + local + " in " + table);
      }
      found = true;
    }
    // The listener must appear in the IPv4 table; finding none in the IPv6 table is fine.
    if (std::string(table) == "/proc/net/tcp" && !found) {
      throw std::runtime_error("no loopback listener on port " + std::to_string(port));
    }
  }
}

// The partitions of `topic`, asked until `deadline`; 0 when none answered.
int Partitions(rd_kafka_t* rk, const std::string& topic,
               std::chrono::steady_clock::time_point deadline) {
  rd_kafka_topic_t* rkt = rd_kafka_topic_new(rk, topic.c_str(), nullptr);
  int partitions = 0;
  while (partitions == 0 && std::chrono::steady_clock::now() < deadline) {
    const rd_kafka_metadata_t* metadata = nullptr;
    // The 0 limits the request to this topic. One call may block for a second, so the deadline can
    // be overrun by about that much.
    if (rd_kafka_metadata(rk, 0, rkt, &metadata, 1000) == RD_KAFKA_RESP_ERR_NO_ERROR) {
      if (metadata->topic_cnt == 1 && metadata->topics[0].err == RD_KAFKA_RESP_ERR_NO_ERROR) {
        partitions = metadata->topics[0].partition_cnt;
      }
      rd_kafka_metadata_destroy(metadata);
    }
  }
  rd_kafka_topic_destroy(rkt);
  return partitions;
}

}  // namespace

MockCluster::MockCluster(int brokers) {
  char error[512];
  rk_ = rd_kafka_new(RD_KAFKA_PRODUCER, QuietConf(), error, sizeof error);
  if (rk_ == nullptr) throw std::runtime_error(error);
  cluster_ = rd_kafka_mock_cluster_new(rk_, brokers);
  if (cluster_ == nullptr) throw std::runtime_error("the mock cluster did not start");
  bootstraps_ = rd_kafka_mock_cluster_bootstraps(cluster_);
  std::string_view rest = bootstraps_;
  while (!rest.empty()) {
    const std::string_view entry = rest.substr(0, rest.find(','));
    rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
    const size_t colon = entry.rfind(':');
    if (entry.substr(0, colon) != "127.0.0.1") {
      throw std::runtime_error("the mock cluster is not on 127.0.0.1: " + bootstraps_);
    }
    CheckLoopbackOnly(static_cast<uint16_t>(std::stoul(std::string(entry.substr(colon + 1)))));
  }
}

MockCluster::~MockCluster() {
  // The cluster goes first because it runs on the handle rk_.
  if (cluster_ != nullptr) rd_kafka_mock_cluster_destroy(cluster_);
  if (rk_ != nullptr) rd_kafka_destroy(rk_);
}

void MockCluster::CreateTopic(const std::string& topic, int partitions) {
  const rd_kafka_resp_err_t err = rd_kafka_mock_topic_create(cluster_, topic.c_str(), partitions, 1);
  if (err != RD_KAFKA_RESP_ERR_NO_ERROR) throw std::runtime_error(rd_kafka_err2str(err));
}

void MockCluster::FailProduce(size_t count, int error) {
  // Each produce request uses up one entry, and a producer's retry is a request too, so `count`
  // has to cover retries.
  std::vector<rd_kafka_resp_err_t> errors(count, static_cast<rd_kafka_resp_err_t>(error));
  rd_kafka_mock_push_request_errors_array(cluster_, 0 /* Produce */, count, errors.data());
}

std::vector<Consumed> Consume(const std::string& bootstraps, const std::string& topic,
                              size_t count, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  rd_kafka_conf_t* conf = QuietConf();
  Set(conf, "bootstrap.servers", bootstraps);
  Set(conf, "group.id", "kafkatest");
  Set(conf, "enable.auto.commit", "false");
  Set(conf, "fetch.wait.max.ms", "10");
  Set(conf, "fetch.error.backoff.ms", "10");
  char error[512];
  rd_kafka_t* rk = rd_kafka_new(RD_KAFKA_CONSUMER, conf, error, sizeof error);
  if (rk == nullptr) {
    // A failed rd_kafka_new leaves the configuration with the caller.
    rd_kafka_conf_destroy(conf);
    throw std::runtime_error(error);
  }
  const int partitions = Partitions(rk, topic, deadline);

  // Consumed carries no offset, so it is kept beside the message for the sort below.
  struct Read {
    Consumed message;
    int64_t offset;
  };
  std::vector<Read> read;
  if (partitions > 0) {
    rd_kafka_topic_partition_list_t* list = rd_kafka_topic_partition_list_new(partitions);
    for (int p = 0; p < partitions; ++p) {
      // Partitions are assigned by hand from an explicit offset, so there is no group rebalance to
      // wait for and committed offsets play no part.
      rd_kafka_topic_partition_list_add(list, topic.c_str(), p)->offset = RD_KAFKA_OFFSET_BEGINNING;
    }
    rd_kafka_assign(rk, list);
    rd_kafka_topic_partition_list_destroy(list);
    while (read.size() < count && std::chrono::steady_clock::now() < deadline) {
      // The short poll lets the loop recheck the deadline while nothing arrives.
      rd_kafka_message_t* m = rd_kafka_consumer_poll(rk, 20);
      if (m == nullptr) continue;
      // Error events are dropped without counting towards `count`, but must still be destroyed.
      if (m->err == RD_KAFKA_RESP_ERR_NO_ERROR) {
        Read r{{std::nullopt, std::string(static_cast<const char*>(m->payload), m->len),
                m->partition},
               m->offset};
        // A null key stays nullopt, distinct from an empty one. The bytes are copied because the
        // message is destroyed below.
        if (m->key != nullptr) r.message.key = std::string(static_cast<const char*>(m->key), m->key_len);
        read.push_back(std::move(r));
      }
      rd_kafka_message_destroy(m);
    }
  }
  rd_kafka_consumer_close(rk);
  rd_kafka_destroy(rk);
  // Partitions arrive interleaved: partition 1 offset 0, then partition 0 offsets 0 and 1, comes
  // out as partition 0's two messages, then partition 1's.
  std::stable_sort(read.begin(), read.end(), [](const Read& a, const Read& b) {
    return a.message.partition != b.message.partition ? a.message.partition < b.message.partition
                                                      : a.offset < b.offset;
  });
  std::vector<Consumed> out;
  for (Read& r : read) out.push_back(std::move(r.message));
  return out;
}

std::optional<uint64_t> Produced(const std::string& bootstraps, const std::string& topic,
                                 std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  rd_kafka_conf_t* conf = QuietConf();
  Set(conf, "bootstrap.servers", bootstraps);
  char error[512];
  rd_kafka_t* rk = rd_kafka_new(RD_KAFKA_PRODUCER, conf, error, sizeof error);
  if (rk == nullptr) {
    rd_kafka_conf_destroy(conf);
    throw std::runtime_error(error);
  }
  // Stays empty when no partition count came, whereas a topic that answers but holds nothing gives
  // 0.
  std::optional<uint64_t> messages;
  const int partitions = Partitions(rk, topic, deadline);
  for (int p = 0; p < partitions; ++p) {
    int64_t low = 0;
    int64_t high = 0;
    // Each query gets what is left of the shared deadline, at least 1 ms.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (rd_kafka_query_watermark_offsets(rk, topic.c_str(), p, &low, &high,
                                         static_cast<int>(std::max<int64_t>(left.count(), 1))) !=
        RD_KAFKA_RESP_ERR_NO_ERROR) {
      // A partial sum would pass for a real count, so one failed partition discards it all.
      messages.reset();
      break;
    }
    // The high watermark is the offset after the last message, so with offsets from 0, watermarks
    // 3 and 5 add up to 8 messages.
    messages = messages.value_or(0) + static_cast<uint64_t>(high);
  }
  rd_kafka_destroy(rk);
  return messages;
}

}  // namespace ostrel::testing::kafka
