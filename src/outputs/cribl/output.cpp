#include "outputs/cribl/output.h"

#include "outputs/cribl/cribl.h"

namespace ostrel::outputs::cribl {
namespace {

class CriblOutput final : public PooledOutput<Conf, Pool> {
 public:
  using PooledOutput::PooledOutput;

  std::string_view Name() const override { return "cribl"; }
  bool ChangesRecords() const override { return false; }
  std::expected<void, StartFailure> Start(std::shared_ptr<OutputQueue> queue,
                                          const StartContext&) override {
    prepare_ = Pool::Preparer();
    pool_ = std::make_unique<Pool>(conf_, size_, std::move(queue));
    pool_->Run();
    return {};
  }

};

}  // namespace

std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, int64_t size) {
  return std::make_unique<CriblOutput>(std::move(conf), size);
}

}  // namespace ostrel::outputs::cribl
