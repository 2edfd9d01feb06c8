#include "outputs/utils/entries/entries.h"

#include <algorithm>

namespace ostrel::outputs::utils::entries {
namespace {

// What a decoder task keeps from batch to batch; a copy starts afresh.
struct DecoderScratch {
  DecoderScratch() = default;
  DecoderScratch(const DecoderScratch&) {}
  DecoderScratch& operator=(const DecoderScratch&) { return *this; }

  jsonenc::RecordEncoder encoder;
  size_t perRecord = 0;
};

}  // namespace

size_t Count(std::string_view entries) {
  size_t count = 0;
  ForEach(entries, [&count](std::string_view) {
    ++count;
    return true;
  });
  return count;
}

void Append(std::string& out, record::RecordBatch& records, size_t& perRecord,
            jsonenc::RecordEncoder& encoder, const EncodeFn& encode) {
  if (perRecord == 0) perRecord = 256;
  out.reserve(out.size() + records.size() * perRecord * 9 / 8);
  const size_t start = out.size();
  for (record::Record& record : records) {
    const size_t at = out.size();
    out.append(4, '\0');
    if (!encode(out, record, encoder)) {
      out.resize(at);
      continue;
    }
    const auto n = static_cast<uint32_t>(out.size() - at - 4);
    std::memcpy(out.data() + at, &n, 4);
  }
  if (!records.empty()) perRecord = std::max<size_t>((out.size() - start) / records.size(), 16);
}

buffers::BufferPool& Texts() {
  // Enough for the datagrams of a burst of returns (an output that gives
  // back what a request carried, at its answer); a datagram's entries take
  // tens of kilobytes.
  static auto* pool = new buffers::BufferPool(1024, 256 << 10, 32 << 20);
  return *pool;
}

record::BatchEncoder AtDecode(EncodeFn encode) {
  return [encode = std::move(encode), scratch = DecoderScratch()](record::DecodedBatch& batch) mutable {
    if (batch.documents.empty()) batch.documents = Texts().Get();
    Append(batch.documents, batch.records, scratch.perRecord, scratch.encoder, encode);
    batch.records = {};
    batch.encoded = true;
  };
}

}  // namespace ostrel::outputs::utils::entries
