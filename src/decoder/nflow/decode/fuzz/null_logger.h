#pragma once

// The process logger of the fuzz entries: every line is built at debug level
// as in a run (formatting is where a bad value would show), then dropped.

#include <memory>
#include <string_view>
#include <vector>

#include "logger/logger.h"
#include "logger/sampler.h"
#include "logger/sink.h"

namespace ostrel::decoder::nflow::decode::fuzz {

class NullSink : public logger::Sink {
 public:
  void Write(const logger::Logger&, std::string_view, logger::TimePoint) override {}
};

// With `sampler`, lines pass it first, as in production.
inline void InstallNullLogger(std::shared_ptr<logger::Sampler> sampler) {
  logger::Install(
      std::make_shared<logger::Logger>(std::vector<logger::Logger::Output>{logger::Logger::Output{
                                           .console = false,
                                           .keys = &logger::ProductionKeys(),
                                           .level = logger::Level::kDebug,
                                           .sink = std::make_shared<NullSink>(),
                                           .sampler = std::move(sampler)}},
                                       logger::Options{}));
}

}  // namespace ostrel::decoder::nflow::decode::fuzz
