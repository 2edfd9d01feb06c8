/*
 * Sizes the pipeline's queues and starts its stages: the listeners feed the packet queue, the
 * decoder pool turns packets into records, and the outputs consume the record queue. The worker
 * count sets the number of decoder tasks and, where a setting is 0, the queue capacities. main
 * runs the three starters concurrently, which needs no lock because each writes a different member
 * of Stages. A listener's failure panics here, while runDecoderPool and runOutputs return theirs
 * to the caller.
 */
#include "main/wiring.h"

#include <sched.h>

#include <limits>
#include <thread>

#include "logger/logger.h"
#include "main/decoder_caches.h"
#include "main/start_failure.h"
#include "server/server.h"
#include "utils/tasks/tasks.h"

namespace ostrel::main {
namespace {

namespace logger = ostrel::logger;

// Tests by division before multiplying, since an unsigned product wraps silently; `a != 0` guards
// that division. With a 64-bit size_t and b = 16, a = 2^60 gives a limit of 15, so the result is
// the maximum, while a = 2^60 - 1 gives 16 and is multiplied exactly.
size_t SaturatingMul(size_t a, size_t b) {
  if (a != 0 && b > std::numeric_limits<size_t>::max() / a) {
    return std::numeric_limits<size_t>::max();
  }
  return a * b;
}

}  // namespace

// The affinity mask comes first, so a process pinned to 2 of 16 processors gets 2 workers. The
// call fails where the kernel's mask is larger than cpu_set_t; the hardware count then serves, and
// as that may be 0 when unknown, 1 is the last resort.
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
  // Packets must be settled before records, whose default is 16 times this result even when it was
  // configured: a setting of 100 gives 1600 records. Settings must not be negative, as the cast
  // would make them huge.
  capacities.packets = server.UDPPacketStreamMaxSize != 0
                           ? static_cast<size_t>(server.UDPPacketStreamMaxSize)
                           : SaturatingMul(static_cast<size_t>(workers), 4096);
  capacities.records = queues.RecordStreamMaxSize != 0
                           ? static_cast<size_t>(queues.RecordStreamMaxSize)
                           : SaturatingMul(capacities.packets, 16);
  return capacities;
}

std::string ListenAddress(const std::string& ip, int64_t port) {
  // A colon occurs in IPv6 literals but not in IPv4 ones. `ip` must come without brackets, or it
  // would get a second pair.
  const bool v6 = ip.find(':') != std::string::npos;
  return (v6 ? "[" + ip + "]" : ip) + ":" + std::to_string(port);
}

// main sizes the packet queue's consumers with this and runDecoderPool the pool, so both must keep
// calling it with the same worker count.
int64_t DecoderCount(int64_t workers) {
  return 2 * workers;
}

void runUDPServer(const server::Conf& conf, std::shared_ptr<server::PacketQueue> packets,
                  Stages& stages) {
  for (const int64_t port : conf.UDPPortPool) {
    auto server = server::NewServer(conf, "udp", ListenAddress(conf.UDPIp, port), packets);
    if (!server) {
      logger::L().Panic("failed to initialize udp server",
                        {logger::Field::Str("code", "ostrel/cannot-initialize-udpserver")});
    }
    logger::L().Debug("updserver initialized");
    Stages::Listener& listener = stages.listeners.emplace_back();
    listener.server = std::move(*server);
    // The task captures the Server pointer, not `listener`: the next emplace_back may move the
    // vector's elements, which leaves the reference dangling but the Server where it is on the
    // heap.
    listener.task = utils::tasks::Start("udp server", [server = listener.server.get()] {
      if (auto ran = server->Run(); !ran) {
        logger::L().Panic("failed to run udp server",
                          {logger::Field::Str("code", "ostrel/udpserver-run-failure"),
                           logger::Field::Str("reason", ran.error())});
      }
    });
  }
}

std::expected<void, std::string> runDecoderPool(int64_t workers,
                                                std::shared_ptr<const decoder::nflow::Conf> conf,
                                                std::shared_ptr<server::PacketQueue> packets,
                                                std::shared_ptr<decoder::RecordQueue> records,
                                                Stages& stages, record::BatchEncoder encode) {
  // Built before the pool, so on an error no decoder task has started and stages.decoders is still
  // null.
  auto cached = NewDecoderCaches(*conf);
  if (!cached) return std::unexpected(std::move(cached.error()));
  logger::L().Debug("decoder initialized");
  stages.decoders = std::make_unique<decoder::Pool>(conf, std::move(*cached), DecoderCount(workers),
                                                    std::move(packets), std::move(records),
                                                    decoder::DecodeFn{}, std::move(encode));
  stages.decoders->Run();
  return {};
}

std::expected<void, outputs::StartFailure> runOutputs(
    int64_t workers, outputs::Conf conf, std::shared_ptr<const decoder::nflow::Conf> decoderConf,
    std::shared_ptr<decoder::RecordQueue> records, Stages& stages) {
  logger::L().Debug("outputs initialized");
  // Failures leave by two routes: one handed to this callback ends the process on the spot, one
  // returned by Run goes back to the caller.
  stages.outputs = std::make_unique<outputs::Outputs>(
      workers, std::move(conf), std::move(decoderConf), std::move(records),
      [](const outputs::StartFailure& failure) { PanicWith(failure, logger::L()); });
  return stages.outputs->Run();
}

}  // namespace ostrel::main
