#include "outputs/elasticsearch/output.h"

#include "outputs/elasticsearch/elasticsearch.h"

namespace ostrel::outputs::elasticsearch {
namespace {

class ElasticsearchOutput final : public PooledOutput<Conf, Pool> {
 public:
  using PooledOutput::PooledOutput;

  std::string_view Name() const override { return "elasticsearch"; }
  // Each document is made in place, dated and renamed for ECS.
  bool ChangesRecords() const override { return true; }
  std::expected<void, StartFailure> Start(std::shared_ptr<OutputQueue> queue,
                                          const StartContext& context) override {
    pool_ = std::make_unique<Pool>(conf_, context.decoder, size_, std::move(queue),
                                   ostrel::utils::clock::System(),
                                   ostrel::utils::http::kRequestTimeout, context.fail);
    pool_->Run();
    return {};
  }
};

}  // namespace

std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, int64_t size) {
  return std::make_unique<ElasticsearchOutput>(std::move(conf), size);
}

}  // namespace ostrel::outputs::elasticsearch
