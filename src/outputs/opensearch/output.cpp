/*
 * Adapts the OpenSearch sender to the interface the fan-out drives: Start builds the sender, keeps
 * the preparation function it hands out and sets it running, and Prepare then applies that
 * function to a delivery on a writer's thread. Start has to return before a writer calls Prepare,
 * because prepare_ is written without a lock.
 */
#include "outputs/opensearch/output.h"

#include "outputs/opensearch/opensearch.h"

namespace ostrel::outputs::opensearch {
namespace {

class OpenSearchOutput final : public Output {
 public:
  explicit OpenSearchOutput(std::shared_ptr<const Conf> conf) : conf_(std::move(conf)) {}

  std::string_view Name() const override { return "opensearch"; }
  bool ChangesRecords() const override { return false; }
  void Prepare(Delivery& delivery, WriterScratch& scratch) const override {
    // An empty prepare_ leaves the delivery as it is.
    if (prepare_) prepare_(delivery, scratch);
  }
  // Built here, before the writers start: no record moves until the
  // template is in place.
  std::expected<void, StartFailure> Start(std::shared_ptr<OutputQueue> queue,
                                          const StartContext& context) override {
    auto output = New(std::move(queue), *conf_, *context.decoder, context.log);
    if (!output) {
      // On this path output_ and prepare_ keep their old values; the builder's text travels in the
      // reason field.
      return std::unexpected(StartFailure{
          "Outputs: failed to initialize opensearch output",
          {{"code", "opensearch/cannot-initialize-output"}, {"reason", std::move(output.error())}}});
    }
    output_ = std::move(*output);
    prepare_ = output_->Preparer();
    output_->Run();
    return {};
  }

 private:
  std::shared_ptr<const Conf> conf_;
  outputs::Prepare prepare_;  // set by Start, before any writer runs
  std::unique_ptr<OpenSearch> output_;
};

}  // namespace

std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf) {
  return std::make_unique<OpenSearchOutput>(std::move(conf));
}

}  // namespace ostrel::outputs::opensearch
