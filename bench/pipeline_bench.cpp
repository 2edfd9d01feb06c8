// Datagrams per second through UDP intake, the decoder pool and the writers,
// with a sender on loopback: once with no output enabled, once with the
// standard-output output writing every record to /dev/null (printed by the
// decoders, as the collector does with standard output alone).
//
// The sender keeps at most a window of datagrams in flight, so the socket
// never overflows and every datagram is counted; each run is bounded by a
// count of datagrams and by a time limit.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "benchsupport.h"
#include "decoder/decoder.h"
#include "decoder/nflow/decode/decode.h"
#include "logger/logger.h"
#include "main/wiring.h"
#include "outputs/outputs.h"
#include "outputs/stdout/output.h"
#include "outputs/stdout/stdout.h"
#include "server/server.h"
#include "testing/packets.h"

namespace {

using namespace ostrel::bench;

using namespace ostrel;
using namespace std::chrono_literals;

constexpr int64_t kDatagramsPerIteration = 2000;
constexpr int64_t kWindow = 512;
constexpr auto kIterationLimit = 10s;

struct Pipeline {
  Pipeline(bool stdout_on, int flows_per_datagram) : flows(flows_per_datagram) {
    QuietLogs();
    const int64_t workers = main::WorkerCount();
    auto conf = std::make_shared<const decoder::nflow::Conf>();
    packets = std::make_shared<server::PacketQueue>(static_cast<size_t>(workers) * 4096,
                                                    static_cast<size_t>(2 * workers));
    records = std::make_shared<decoder::RecordQueue>(packets->Capacity() * 16);

    port = testing::FreePort();
    server::Conf server_conf;
    listener = std::move(
        *server::NewServer(server_conf, "udp", "127.0.0.1:" + std::to_string(port), packets));
    listener_task = std::thread([this] { (void)listener->Run(); });

    // With no output on, a datagram counts once the pool has queued its records.
    pool = std::make_unique<decoder::Pool>(
        conf, decoder::nflow::cached::Components{}, 2 * workers, packets, records,
        [this, stdout_on](auto buffer, const auto& sender, const auto& c, const auto& cached) {
          auto out = decoder::nflow::decode::Decode(buffer, sender, c, cached);
          if (!stdout_on) done.fetch_add(1, std::memory_order_relaxed);
          return out;
        },
        // As the collector does with standard output alone: the decoders
        // print the records.
        stdout_on ? outputs::stdout::Stdout::Encoder("json") : record::BatchEncoder{});
    pool->Run();

    std::vector<outputs::OutputStream> streams;
    if (stdout_on) {
      null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
      auto stream = std::make_shared<outputs::OutputQueue>(0);
      auto settings = std::make_shared<outputs::stdout::Conf>();
      settings->Enable = true;
      settings->Format = "json";
      stdout_output =
          outputs::stdout::NewOutput(settings, [this](std::span<const std::string_view> texts) {
            // As the standard-output output writes, to /dev/null.
            ostrel::logger::WriteAll(null_fd, texts);
            for (const std::string_view documents : texts) {
              written += std::count(documents.begin(), documents.end(), '\n');
            }
            done.store(written / flows, std::memory_order_relaxed);
          });
      (void)stdout_output->Start(stream, outputs::StartContext{workers, conf, &logger::L(), {}});
      streams.push_back({"stdout", stream, stdout_output.get(), outputs::Documents::kNeedsRecords});
      stdout_queue = stream;
    }
    writers = std::make_unique<outputs::writerPool>(outputs::HalfCores(workers), records, streams);
    writers->Run();
  }

  ~Pipeline() {
    listener->Close();
    listener_task.join();
    packets->Close();
    records->Close();
    if (stdout_queue) stdout_queue->Close();
    writers.reset();
    pool.reset();
    stdout_output.reset();
    if (null_fd >= 0) ::close(null_fd);
  }

  int flows;
  uint16_t port = 0;
  std::shared_ptr<server::PacketQueue> packets;
  std::shared_ptr<decoder::RecordQueue> records;
  std::shared_ptr<outputs::OutputQueue> stdout_queue;
  std::unique_ptr<decoder::Pool> pool;
  std::unique_ptr<outputs::writerPool> writers;
  std::unique_ptr<outputs::Output> stdout_output;  // its task prints
  std::unique_ptr<server::Server> listener;
  std::thread listener_task;
  int null_fd = -1;
  int64_t written = 0;  // by the one stdout task only
  std::atomic<int64_t> done{0};
};

void BM_Pipeline(benchmark::State& state) {
  const bool stdout_on = state.range(0) != 0;
  const int flows = static_cast<int>(state.range(1));
  Pipeline pipeline(stdout_on, flows);
  std::this_thread::sleep_for(100ms);  // the listener binds
  testing::LoopbackSocket sender;
  const std::vector<uint8_t> datagram = V5(flows);
  int64_t sent = 0;
  int64_t timed_out = 0;
  for (auto _ : state) {
    const int64_t target = sent + kDatagramsPerIteration;
    const auto deadline = std::chrono::steady_clock::now() + kIterationLimit;
    while (pipeline.done.load(std::memory_order_relaxed) < target) {
      if (std::chrono::steady_clock::now() > deadline) {
        ++timed_out;
        break;
      }
      if (sent < target && sent - pipeline.done.load(std::memory_order_relaxed) < kWindow) {
        sender.SendTo(pipeline.port, datagram);
        ++sent;
      } else {
        std::this_thread::sleep_for(20us);  // leave the processors to the pipeline
      }
    }
  }
  const int64_t done = pipeline.done.load();
  state.SetItemsProcessed(done);
  state.counters["datagrams"] = static_cast<double>(done);
  state.counters["records/s"] =
      benchmark::Counter(static_cast<double>(done) * flows, benchmark::Counter::kIsRate);
  state.counters["timed_out"] = static_cast<double>(timed_out);
  state.SetLabel(stdout_on ? "stdout to /dev/null" : "no output");
}

BENCHMARK(BM_Pipeline)
    ->ArgNames({"stdout", "flows"})
    ->Args({0, 1})
    ->Args({0, 30})
    ->Args({1, 1})
    ->Args({1, 30})
    ->Iterations(25)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
