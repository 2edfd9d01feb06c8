#include "outputs/logzio/output.h"

#include "outputs/logzio/logzio.h"

namespace ostrel::outputs::logzio {
namespace {

class LogzioOutput final : public PooledOutput<Conf, Pool> {
 public:
  using PooledOutput::PooledOutput;

  std::string_view Name() const override { return "logzio"; }
  // The documents are made of the records in place.
  bool ChangesRecords() const override { return true; }
  std::expected<void, StartFailure> Start(std::shared_ptr<OutputQueue> queue,
                                          const StartContext& context) override {
    prepare_ = Pool::Preparer(conf_);
    pool_ = std::make_unique<Pool>(conf_, size_, std::move(queue), context.log);
    pool_->Run();
    return {};
  }

};

}  // namespace

std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, int64_t size) {
  return std::make_unique<LogzioOutput>(std::move(conf), size);
}

}  // namespace ostrel::outputs::logzio
