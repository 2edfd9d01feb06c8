#include "outputs/stdout/output.h"

#include <thread>

#include "outputs/stdout/stdout.h"
#include "utils/tasks/tasks.h"

namespace ostrel::outputs::stdout {
namespace {

class StdoutOutput final : public Output {
 public:
  explicit StdoutOutput(std::shared_ptr<const Conf> conf) : conf_(std::move(conf)) {}

  std::string_view Name() const override { return "stdout"; }
  bool ChangesRecords() const override { return false; }
  Documents UsesDocuments() const override { return Documents::kPrints; }
  void Prepare(Delivery& delivery, WriterScratch&) const override { prepare_(delivery); }
  std::expected<void, StartFailure> Start(std::shared_ptr<OutputQueue> queue,
                                          const StartContext&) override {
    auto output = std::make_shared<Stdout>(conf_->Format, std::move(queue));
    prepare_ = output->Preparer();
    task_ = ostrel::utils::tasks::Start("stdout output", [output] { output->Run(); });
    return {};
  }

 private:
  std::shared_ptr<const Conf> conf_;
  outputs::Prepare prepare_;  // set by Start, before any writer runs
  std::jthread task_;
};

}  // namespace

std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf) {
  return std::make_unique<StdoutOutput>(std::move(conf));
}

}  // namespace ostrel::outputs::stdout
