// The cost of log lines on the hot path: a debug line while debug is off, and
// whole JSON lines written to /dev/null and to the rotating file.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "logger/logger.h"
#include "logger/sampler.h"
#include "logger/sink.h"

namespace logger = ostrel::logger;
using logger::Field;
using logger::Level;

namespace {

int DevNull() {
  static int fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  return fd;
}

logger::Options ToDevNull() {
  return {.clock = {}, .stdout_writer = [](std::string_view line) {
            benchmark::DoNotOptimize(::write(DevNull(), line.data(), line.size()));
          }};
}

// A logger with one unsampled JSON output, so every line is built and written.
std::shared_ptr<logger::Logger> Unsampled(std::shared_ptr<logger::Sink> sink,
                                          logger::Options options) {
  return std::make_shared<logger::Logger>(
      std::vector<logger::Logger::Output>{{.console = false,
                                           .keys = &logger::ProductionKeys(),
                                           .level = Level::kInfo,
                                           .sink = std::move(sink),
                                           .sampler = nullptr}},
      std::move(options));
}

const std::string kExporter = "192.0.2.17";

// Logs one info line of three fields, its count growing, an iteration: the
// line of the benchmarks that write whole lines.
void LogInfoLines(benchmark::State& state, logger::Logger& log) {
  int64_t n = 0;
  for (auto _ : state) {
    log.Info("decoder: datagram received",
             {Field::Str("exporter", kExporter), Field::Int("n_bytes", ++n),
              Field::Str("code", "decoder/invalid-address")});
  }
}

void BM_DisabledDebugGuarded(benchmark::State& state) {
  auto built = logger::NewLogger(logger::Conf{}, ToDevNull());
  logger::Install(built->logger);
  int64_t n = 0;
  for (auto _ : state) {
    if (logger::Enabled(Level::kDebug)) {
      logger::L().Debug("decoder: datagram received",
                        {Field::Str("exporter", kExporter), Field::Int("n_bytes", n)});
    }
    benchmark::DoNotOptimize(++n);
  }
}
BENCHMARK(BM_DisabledDebugGuarded);

void BM_DisabledDebugUnguarded(benchmark::State& state) {
  auto log = logger::NewLogger(logger::Conf{}, ToDevNull())->logger;
  int64_t n = 0;
  for (auto _ : state) {
    log->Debug("decoder: datagram received",
               {Field::Str("exporter", kExporter), Field::Int("n_bytes", n)});
    benchmark::DoNotOptimize(++n);
  }
}
BENCHMARK(BM_DisabledDebugUnguarded);

// The logger's own work on an enabled line: everything but the write(2).
void BM_JsonLineEncodeOnly(benchmark::State& state) {
  logger::Options discard{.clock = {}, .stdout_writer = [](std::string_view line) {
                            benchmark::DoNotOptimize(line.data());
                          }};
  LogInfoLines(state, *Unsampled(std::make_shared<logger::StdoutSink>(), std::move(discard)));
}
BENCHMARK(BM_JsonLineEncodeOnly);

void BM_JsonLineToDevNull(benchmark::State& state) {
  LogInfoLines(state, *Unsampled(std::make_shared<logger::StdoutSink>(), ToDevNull()));
}
BENCHMARK(BM_JsonLineToDevNull);

void BM_JsonLineToFile(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "ostrel-logger-bench";
  std::filesystem::remove_all(dir);
  {
    auto sink = std::make_shared<logger::FileSink>(logger::RotateOptions{
        .filename = dir / "ostrel.log", .max_bytes = 100 << 20, .max_backups = 1});
    auto log = Unsampled(sink, ToDevNull());
    LogInfoLines(state, *log);
    sink->file().WaitIdle();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_JsonLineToFile);

// A flood of one warning: past the first hundred in a second, standard output
// drops the line after counting it.
void BM_SampledOutWarning(benchmark::State& state) {
  auto log = logger::NewLogger(logger::Conf{}, ToDevNull())->logger;
  for (auto _ : state) {
    log->Warn("nflow: malformed datagram", {Field::Str("exporter", kExporter)});
  }
}
BENCHMARK(BM_SampledOutWarning);

}  // namespace
