#pragma once

// The pieces of start-up that main() strings together: the worker count,
// the queue sizes and the three starters of the pipeline's stages.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "conf/conf.h"
#include "decoder/decoder.h"
#include "decoder/nflow/conf.h"
#include "outputs/outputs.h"
#include "server/conf.h"
#include "server/netpacket.h"
#include "server/server.h"

namespace ostrel::main {

// The logical processors this process may run on, at least 1.
int64_t WorkerCount();

struct QueueCapacities {
  size_t packets;
  size_t records;
};

// The packet queue holds UDPPacketStreamMaxSize datagrams, or workers × 4096
// when that is 0; the record queue RecordStreamMaxSize records, or 16 × the
// packet queue's capacity when that is 0. Products too large saturate.
QueueCapacities Capacities(int64_t workers, const server::Conf& server, const conf::Conf& queues);

// "ip:port", an IPv6 address in brackets.
std::string ListenAddress(const std::string& ip, int64_t port);

// What start-up builds and keeps for the life of the process. Each starter
// below fills its own member and no other; nothing reads them afterwards.
struct Stages {
  struct Listener {
    std::unique_ptr<server::Server> server;
    std::jthread task;
  };
  std::vector<Listener> listeners;
  std::unique_ptr<decoder::Pool> decoders;
  std::unique_ptr<outputs::Outputs> outputs;
};

// The decoder tasks, twice the workers; the packet queue has one consumer
// for each.
int64_t DecoderCount(int64_t workers);

// Builds one listener per configured port (duplicates included) and starts
// each in a task of its own; a listener that fails aborts the process.
void runUDPServer(const server::Conf& conf, std::shared_ptr<server::PacketQueue> packets,
                  Stages& stages);

// Builds the shared caches and starts the decoder tasks. A cache that
// cannot be built (the IP-address service, a user file) is returned as the
// text for main to end the process with.
std::expected<void, std::string> runDecoderPool(int64_t workers,
                                                std::shared_ptr<const decoder::nflow::Conf> conf,
                                                std::shared_ptr<server::PacketQueue> packets,
                                                std::shared_ptr<decoder::RecordQueue> records,
                                                Stages& stages, record::BatchEncoder encode = {});

// Starts the enabled outputs and the writers; an output that cannot start
// is returned for main to end the process with.
std::expected<void, outputs::StartFailure> runOutputs(
    int64_t workers, outputs::Conf conf, std::shared_ptr<const decoder::nflow::Conf> decoderConf,
    std::shared_ptr<decoder::RecordQueue> records, Stages& stages);

}  // namespace ostrel::main
