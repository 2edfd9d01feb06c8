/*
 * Runs the stdout writer as an Output with one background task. Start builds the Stdout object on
 * the queue, takes its preparation step and only then starts the task; Prepare forwards each
 * delivery to that step.
 */
#include "outputs/stdout/output.h"

#include <thread>

#include "outputs/stdout/stdout.h"
#include "utils/tasks/tasks.h"

namespace ostrel::outputs::stdout {
namespace {

class StdoutOutput final : public Output {
 public:
  StdoutOutput(std::shared_ptr<const Conf> conf, DocumentsWriter writer)
      : conf_(std::move(conf)), writer_(std::move(writer)) {}

  std::string_view Name() const override { return "stdout"; }
  bool ChangesRecords() const override { return false; }
  void Prepare(Delivery& delivery, WriterScratch& scratch) const override {
    // Until Start has set the step, a delivery passes through unchanged.
    if (prepare_) prepare_(delivery, scratch);
  }
  std::expected<void, StartFailure> Start(std::shared_ptr<OutputQueue> queue,
                                          const StartContext&) override {
    auto output = std::make_shared<Stdout>(conf_->Format, std::move(queue), writer_, conf_->Buffers);
    prepare_ = output->Preparer();
    // The lambda shares ownership of the object, which therefore lives until the task is done with
    // it.
    task_ = ostrel::utils::tasks::Start("stdout output", [output] { output->Run(); });
    return {};
  }

 private:
  std::shared_ptr<const Conf> conf_;
  DocumentsWriter writer_;
  outputs::Prepare prepare_;  // set by Start, before any writer runs
  std::jthread task_;
};

}  // namespace

std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, DocumentsWriter writer) {
  return std::make_unique<StdoutOutput>(std::move(conf), std::move(writer));
}

}  // namespace ostrel::outputs::stdout
