#include "outputs/riskiq/output.h"

#include "outputs/riskiq/riskiq.h"

namespace ostrel::outputs::riskiq {
namespace {

class RiskIQOutput final : public PooledOutput<Conf, Pool> {
 public:
  using PooledOutput::PooledOutput;

  std::string_view Name() const override { return "riskiq"; }
  bool ChangesRecords() const override { return false; }
  std::expected<void, StartFailure> Start(std::shared_ptr<OutputQueue> queue,
                                          const StartContext& context) override {
    Options options;
    options.fail = context.fail;
    pool_ = std::make_unique<Pool>(conf_, context.decoder, size_, std::move(queue), std::move(options));
    return pool_->Run();
  }
};

}  // namespace

std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, int64_t size) {
  return std::make_unique<RiskIQOutput>(std::move(conf), size);
}

}  // namespace ostrel::outputs::riskiq
