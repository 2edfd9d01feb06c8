#pragma once

// The Cribl output: every record as a {"_raw": record} line, batches of
// lines posted to "/cribl/_bulk" of each address in turn, with the token as
// the Authorization header.

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "outputs/cribl/conf.h"
#include "outputs/utils/delivery/delivery.h"
#include "outputs/utils/httpoutput/httpoutput.h"
#include "utils/clock/clock.h"

namespace ostrel::outputs::cribl {

using utils::httpoutput::HTTPOutput;

inline constexpr const char* kOrigin = "Cribl Logstream";

// One output instance on the Cribl record queue; never fails. Every
// request ends within `requestTimeout`.
std::unique_ptr<HTTPOutput> New(
    const Conf& conf, std::shared_ptr<OutputQueue> recordStreamIn,
    const ostrel::utils::clock::Clock& clock = ostrel::utils::clock::System(),
    std::chrono::milliseconds requestTimeout = ostrel::utils::http::kRequestTimeout);

// {"_raw":<the record as a flat JSON object>}, with no line feed; fails
// with "failed to marshal json - ...".
std::expected<std::string, std::string> preprocessRecord(
    const utils::httpbatch::PreprocessRecordParams& params);
// The same line appended to `out`; on failure `out` is left as it was.
std::expected<void, std::string> appendRecord(std::string& out, const record::Record& record,
                                              utils::jsonenc::RecordEncoder& encoder);

class Pool : public utils::httpoutput::InstancePool {
 public:
  Pool(std::shared_ptr<const Conf> conf, int64_t size, std::shared_ptr<OutputQueue> recordStreamIn,
       const ostrel::utils::clock::Clock& clock = ostrel::utils::clock::System())
      : InstancePool(size, [conf = std::move(conf), in = std::move(recordStreamIn), &clock] {
          return New(*conf, in, clock);
        }) {}

  // What the writers do for the output before the hand-over.
  static Prepare Preparer() { return utils::httpbatch::Preparer(appendRecord); }
  // The same lines made by the decoders, for the output alone.
  static record::BatchEncoder EncoderAtDecode() {
    return utils::httpbatch::EntriesAtDecode(appendRecord);
  }
};

}  // namespace ostrel::outputs::cribl
