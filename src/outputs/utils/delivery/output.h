#pragma once

// What every output is to the fan-out: its name, what it does with the
// records it is handed, the work the writers do for it, and its start.

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "decoder/nflow/conf.h"
#include "logger/logger.h"
#include "outputs/utils/delivery/delivery.h"

namespace ostrel::outputs {

// What an output takes of a delivery; its row in the table of outputs
// says it.
enum class Documents : uint8_t {
  kNeedsRecords,  // the records, or (alone) the documents or entries the decoders made for it
  kCountOnly,     // only how many there were
};

// Why an output could not start: the line main ends the process with.
struct StartFailure {
  std::string message;
  std::vector<std::pair<std::string, std::string>> fields;  // text fields, in order
  std::source_location where = std::source_location::current();
};

// What an output does with a failure found on its own task when no one
// asked to hear of it (tests that start an output alone): the line goes to
// `log` at level error and the output stays down. The process ends only
// where main decides.
inline void LogUnheard(const StartFailure& failure, const logger::Logger& log) {
  std::vector<logger::Field> fields;
  fields.reserve(failure.fields.size());
  for (const auto& [key, value] : failure.fields) fields.push_back(logger::Field::Str(key, value));
  log.Log(logger::Level::kError, failure.message, fields, failure.where);
}

// A start failure found on an output's own task, after Start returned.
using FailFn = std::function<void(const StartFailure&)>;

struct StartContext {
  int64_t cores = 1;  // the worker count
  std::shared_ptr<const decoder::nflow::Conf> decoder;
  const logger::Logger* log = nullptr;
  FailFn fail;  // main's: ends the process; empty or returning only in tests
};

class Output {
 public:
  virtual ~Output() = default;  // stops its tasks and waits for them
  // "elasticsearch", "kafka", …
  virtual std::string_view Name() const = 0;
  // Whether the output renames or adds fields of the records it is handed,
  // so that beside other outputs it needs a copy of its own.
  virtual bool ChangesRecords() const = 0;
  // The output's work on a delivery done on a writer's thread before the
  // hand-over, so that it spreads over the writers; several writers call it
  // at once, each with its own scratch.
  virtual void Prepare(Delivery&, WriterScratch&) const {}
  // Starts taking from `queue`. A failure found here is returned; one found
  // later on the output's own tasks goes to context.fail.
  virtual std::expected<void, StartFailure> Start(std::shared_ptr<OutputQueue> queue,
                                                  const StartContext& context) = 0;
};

// What tells one pooled output from another beside its pool.
struct OutputKind {
  std::string_view name;
  bool changesRecords = false;
};

// An output that is one pool, built and started by Start. `build` makes
// the pool on the output's queue and may set the writers' work for it in
// `prepare`, which is in place before the pool starts. A pool whose Run
// returns a failure fails the start with it.
template <typename PoolOf>
class PooledOutput final : public Output {
 public:
  using BuildFn = std::function<std::unique_ptr<PoolOf>(
      std::shared_ptr<OutputQueue> queue, const StartContext& context, outputs::Prepare& prepare)>;

  PooledOutput(OutputKind kind, BuildFn build) : kind_(kind), build_(std::move(build)) {}

  std::string_view Name() const override { return kind_.name; }
  bool ChangesRecords() const override { return kind_.changesRecords; }
  void Prepare(Delivery& delivery, WriterScratch& scratch) const override {
    if (prepare_) prepare_(delivery, scratch);
  }
  std::expected<void, StartFailure> Start(std::shared_ptr<OutputQueue> queue,
                                          const StartContext& context) override {
    pool_ = build_(std::move(queue), context, prepare_);
    if constexpr (std::is_void_v<decltype(pool_->Run())>) {
      pool_->Run();
      return {};
    } else {
      return pool_->Run();
    }
  }

 private:
  OutputKind kind_;
  BuildFn build_;
  outputs::Prepare prepare_;
  std::unique_ptr<PoolOf> pool_;
};

}  // namespace ostrel::outputs
