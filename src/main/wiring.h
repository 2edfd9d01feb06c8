#pragma once

// The pieces of start-up that main() strings together: the worker count,
// the queue sizes and the three starters of the pipeline's stages.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "conf/conf.h"
#include "decoder/decoder.h"
#include "decoder/nflow/conf.h"
#include "outputs/outputs.h"
#include "server/conf.h"
#include "server/netpacket.h"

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

// Builds one listener per configured port (duplicates included) and starts
// each in a task of its own; a listener that fails aborts the process.
void runUDPServer(const server::Conf& conf, std::shared_ptr<server::PacketQueue> packets);

// Builds the shared caches and starts 2 × workers decoder tasks.
void runDecoderPool(int64_t workers, std::shared_ptr<const decoder::nflow::Conf> conf,
                    std::shared_ptr<server::PacketQueue> packets,
                    std::shared_ptr<decoder::RecordQueue> records);

// Starts the enabled outputs and the writers.
void runOutputs(int64_t workers, outputs::Conf conf,
                std::shared_ptr<const decoder::nflow::Conf> decoderConf,
                std::shared_ptr<decoder::RecordQueue> records);

}  // namespace ostrel::main
