#include "main/wiring.h"

#include <sched.h>

#include <limits>
#include <thread>

#include "decoder/nflow/cached/cached.h"
#include "logger/logger.h"
#include "server/server.h"

namespace ostrel::main {
namespace {

namespace logger = ostrel::logger;

size_t SaturatingMul(size_t a, size_t b) {
  if (a != 0 && b > std::numeric_limits<size_t>::max() / a) {
    return std::numeric_limits<size_t>::max();
  }
  return a * b;
}

}  // namespace

int64_t WorkerCount() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) return count;
  }
  const unsigned hardware = std::thread::hardware_concurrency();
  return hardware > 0 ? hardware : 1;
}

QueueCapacities Capacities(int64_t workers, const server::Conf& server, const conf::Conf& queues) {
  QueueCapacities capacities{};
  capacities.packets = server.UDPPacketStreamMaxSize != 0
                           ? static_cast<size_t>(server.UDPPacketStreamMaxSize)
                           : SaturatingMul(static_cast<size_t>(workers), 4096);
  capacities.records = queues.RecordStreamMaxSize != 0
                           ? static_cast<size_t>(queues.RecordStreamMaxSize)
                           : SaturatingMul(capacities.packets, 16);
  return capacities;
}

std::string ListenAddress(const std::string& ip, int64_t port) {
  const bool v6 = ip.find(':') != std::string::npos;
  return (v6 ? "[" + ip + "]" : ip) + ":" + std::to_string(port);
}

void runUDPServer(const server::Conf& conf, std::shared_ptr<server::PacketQueue> packets) {
  for (const int64_t port : conf.UDPPortPool) {
    auto server = server::NewServer(conf, "udp", ListenAddress(conf.UDPIp, port), packets);
    if (!server) {
      logger::L().Panic("failed to initialize udp server",
                        {logger::Field::Str("code", "ostrel/cannot-initialize-udpserver")});
    }
    logger::L().Debug("updserver initialized");
    std::thread([listener = std::move(*server)] {
      if (!listener->Run()) {
        logger::L().Panic("failed to run udp server",
                          {logger::Field::Str("code", "ostrel/udpserver-run-failure")});
      }
    }).detach();
  }
}

void runDecoderPool(int64_t workers, std::shared_ptr<const decoder::nflow::Conf> conf,
                    std::shared_ptr<server::PacketQueue> packets,
                    std::shared_ptr<decoder::RecordQueue> records) {
  auto cached = decoder::nflow::cached::NewCachedComponents(*conf);
  logger::L().Debug("decoder initialized");
  decoder::Pool(conf, std::move(cached), 2 * workers, std::move(packets), std::move(records)).Run();
}

void runOutputs(int64_t workers, outputs::Conf conf,
                std::shared_ptr<const decoder::nflow::Conf> decoderConf,
                std::shared_ptr<decoder::RecordQueue> records) {
  logger::L().Debug("outputs initialized");
  outputs::Outputs(workers, std::move(conf), std::move(decoderConf), std::move(records)).Run();
}

}  // namespace ostrel::main
