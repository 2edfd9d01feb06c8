#include "outputs/splunk/output.h"

#include "outputs/splunk/splunk.h"

namespace ostrel::outputs::splunk {
namespace {

class SplunkOutput final : public PooledOutput<Conf, Pool> {
 public:
  using PooledOutput::PooledOutput;

  std::string_view Name() const override { return "splunk"; }
  // The CIM rewrite is made on the records in place.
  bool ChangesRecords() const override { return true; }
  std::expected<void, StartFailure> Start(std::shared_ptr<OutputQueue> queue,
                                          const StartContext& context) override {
    prepare_ = Pool::Preparer(*conf_, *context.decoder);
    pool_ = std::make_unique<Pool>(conf_, context.decoder, size_, std::move(queue));
    pool_->Run();
    return {};
  }

};

}  // namespace

std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, int64_t size) {
  return std::make_unique<SplunkOutput>(std::move(conf), size);
}

}  // namespace ostrel::outputs::splunk
