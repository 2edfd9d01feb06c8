#include "outputs/kafka/output.h"

#include "outputs/kafka/kafka.h"

namespace ostrel::outputs::kafka {
namespace {

class KafkaOutput final : public PooledOutput<Conf, Pool> {
 public:
  using PooledOutput::PooledOutput;

  std::string_view Name() const override { return "kafka"; }
  // Takes a copy of its own beside other outputs.
  bool ChangesRecords() const override { return true; }
  std::expected<void, StartFailure> Start(std::shared_ptr<OutputQueue> queue,
                                          const StartContext& context) override {
    pool_ = std::make_unique<Pool>(conf_, size_, std::move(queue), Options{context.log, nullptr});
    return pool_->Run();
  }
};

}  // namespace

std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, int64_t size) {
  return std::make_unique<KafkaOutput>(std::move(conf), size);
}

}  // namespace ostrel::outputs::kafka
