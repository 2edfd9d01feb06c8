// The collector's entry point: loads every settings record from the
// environment, wires the pipeline (UDP intake -> decoder pool -> writers ->
// outputs) and runs until SIGINT or SIGTERM, on which it exits at once.

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "conf/conf.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/translate/translate.h"
#include "logger/logger.h"
#include "main/decoder_conf.h"
#include "main/start_failure.h"
#include "main/wiring.h"
#include "outputs/outputs.h"
#include "server/conf.h"
#include "utils/tasks/tasks.h"

// Read by jemalloc at start: memory left unused, after a backlog has
// drained, goes back to the system from jemalloc's own background threads
// instead of from the decoder and writer tasks.
extern "C" const char* malloc_conf;
const char* malloc_conf = "background_thread:true";

namespace {

namespace logger = ostrel::logger;

[[noreturn]] void InvalidConfiguration(const std::string& reason) {
  logger::L().Fatal(
      "exiting ostrel because of invalid configuration",
      {logger::Field::Str("code", "config/invalid"), logger::Field::Str("reason", reason)});
}

// What cannot be built at start beside the settings (the IP-address
// service, a user file): its text alone on standard error, status 2.
[[noreturn]] void CannotStart(const std::string& error) {
  std::fprintf(stderr, "%s\n", error.c_str());
  std::fflush(stderr);
  std::_Exit(2);
}

// A thread the system refused: logged at level fatal, status 1.
[[noreturn]] void TaskCannotStart(std::string_view what, const std::system_error& error) {
  logger::L().Fatal("exiting ostrel because a task could not be started",
                    {logger::Field::Str("code", "ostrel/cannot-start-task"),
                     logger::Field::Str("task", what), logger::Field::Str("reason", error.what())});
}

}  // namespace

int main() {
  ostrel::utils::tasks::OnCannotStart(TaskCannotStart);
  // Every thread inherits this mask, so the two signals stay pending until
  // the wait below takes them, however early in start-up they arrive.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  auto logger_conf = logger::NewConf();
  if (!logger_conf) InvalidConfiguration(logger_conf.error());
  auto built = logger::NewLogger(*logger_conf);
  if (!built) {
    logger::L().Fatal("exiting ostrel because logger failed to initialize",
                      {logger::Field::Str("code", "logger/init-error"),
                       logger::Field::Str("reason", built.error())});
  }
  auto process_logger = built->logger;
  if (logger_conf->FileLogEnable) {
    process_logger = logger::AddFileLog(process_logger, *logger_conf, built->build);
  }
  logger::Install(std::move(process_logger));
  logger::L().Info("starting");

  // Settings records in a fixed order; the first invalid one ends start-up
  // and the later ones are not read.
  auto queue_conf = ostrel::conf::NewConf();
  if (!queue_conf) InvalidConfiguration(queue_conf.error());
  auto server_conf = ostrel::server::NewConf();
  if (!server_conf) InvalidConfiguration(server_conf.error());
  auto decoder_loaded = ostrel::main::LoadDecoderConf();
  if (!decoder_loaded) InvalidConfiguration(decoder_loaded.error());
  auto decoder_conf =
      std::make_shared<const ostrel::decoder::nflow::Conf>(std::move(*decoder_loaded));
  auto outputs_conf = ostrel::outputs::NewConf(*decoder_conf);
  if (!outputs_conf) InvalidConfiguration(outputs_conf.error());

  if ((decoder_conf->EnrichRiskiqAsnEnable || decoder_conf->EnrichRiskiqThreatEnable) &&
      !outputs_conf->RiskIQ->Enable) {
    logger::L().Panic(
        "Invalid RiskIQ Configuration: If NV_RUZU_DECODER_ENRICH_RISKIQ_ASN_ENABLE or "
        "NV_RUZU_DECODER_ENRICH_RISKIQ_THREAT_ENABLE is enabled [true], "
        "NV_RUZU_OUTPUT_RISKIQ_ENABLE must also be enabled!");
  }

  // Every element of the built-in tables must reach its translation before
  // a template can be learnt from them.
  if (auto bound = ostrel::decoder::nflow::translate::CheckTables(); !bound) {
    logger::L().Panic("exiting ostrel because a translation kind has no handling",
                      {logger::Field::Str("code", "decoder/unknown-translation-kind"),
                       logger::Field::Str("reason", bound.error())});
  }

  const int64_t workers = ostrel::main::WorkerCount();
  const auto capacities = ostrel::main::Capacities(workers, *server_conf, *queue_conf);
  auto packets = std::make_shared<ostrel::server::PacketQueue>(
      capacities.packets, static_cast<size_t>(ostrel::main::DecoderCount(workers)),
      ostrel::server::kDatagramsPerReceive);
  auto records = std::make_shared<ostrel::decoder::RecordQueue>(capacities.records);

  // Kept for the life of the process: the exit below runs no destructor.
  auto* stages = new ostrel::main::Stages;
  namespace tasks = ostrel::utils::tasks;
  // main never returns, so the starters may use its locals.
  std::jthread starters[] = {
      tasks::Start("udp server starter",
                   [&] { ostrel::main::runUDPServer(*server_conf, packets, *stages); }),
      tasks::Start("decoder starter",
                   [&] {
                     auto started = ostrel::main::runDecoderPool(
                         workers, decoder_conf, packets, records, *stages,
                         ostrel::outputs::EncoderAtDecode(*outputs_conf));
                     if (!started) CannotStart(started.error());
                   }),
      tasks::Start("outputs starter",
                   [&] {
                     auto started = ostrel::main::runOutputs(workers, *outputs_conf, decoder_conf,
                                                             records, *stages);
                     if (!started) ostrel::main::PanicWith(started.error(), logger::L());
                   }),
  };

  int signal = 0;
  while (sigwait(&signals, &signal) != 0) {
  }
  // Nothing still queued is decoded or written, and no output is flushed.
  packets->Close();
  records->Close();
  std::_Exit(0);
}
