#pragma once

// librdkafka's mock cluster, started by the test in its own process and
// listening on 127.0.0.1 only, and a consumer that reads a topic of it back.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct rd_kafka_s;
struct rd_kafka_mock_cluster_s;

namespace ostrel::testing::kafka {

class MockCluster {
 public:
  // Starts `brokers` brokers; throws when one of them listens anywhere but
  // on the loopback address.
  explicit MockCluster(int brokers = 1);
  ~MockCluster();
  MockCluster(const MockCluster&) = delete;
  MockCluster& operator=(const MockCluster&) = delete;

  // "127.0.0.1:port[,127.0.0.1:port...]".
  const std::string& bootstraps() const { return bootstraps_; }
  void CreateTopic(const std::string& topic, int partitions);
  // The next `count` produce requests fail with the broker error `error`
  // (an rd_kafka_resp_err_t).
  void FailProduce(size_t count, int error);

 private:
  rd_kafka_s* rk_ = nullptr;
  rd_kafka_mock_cluster_s* cluster_ = nullptr;
  std::string bootstraps_;
};

struct Consumed {
  std::optional<std::string> key;  // none: the message has no key
  std::string value;
  int32_t partition = 0;
};

// Reads `topic` of the cluster at `bootstraps` from its first message on,
// until `count` messages have come or `timeout` has passed; the messages of
// each partition in order, the partitions one after another.
std::vector<Consumed> Consume(const std::string& bootstraps, const std::string& topic,
                              size_t count,
                              std::chrono::milliseconds timeout = std::chrono::seconds(10));

// How many messages reached `topic` of the cluster at `bootstraps`: the sum
// of its partitions' high watermarks, read without consuming anything (so
// that a benchmark can count a large load); nothing when the cluster did
// not answer within `timeout`.
std::optional<uint64_t> Produced(const std::string& bootstraps, const std::string& topic,
                                 std::chrono::milliseconds timeout = std::chrono::seconds(5));

}  // namespace ostrel::testing::kafka
