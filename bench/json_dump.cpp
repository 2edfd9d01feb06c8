// Prints the JSON documents of every record that decoding gives for a set
// of datagrams (the inputs of record_dump) and of a fixed series of random
// records, so that a change to the JSON writer shows with cmp: dump before
// the change, dump after it, compare.
//
//   json_dump [FILE...] > dump.txt
//
// Each batch (a datagram's records, or a run of random ones) gives a line
// "# <name>: <n> records", then per record its compact document, its pretty
// document and its flat object on a line, each written by one encoder kept
// for the whole dump, so that what it learnt of earlier records is reused;
// a record without a JSON form gives "error <kind>: <text>" instead. Every
// other form must give the same bytes: a fresh encoder per record, the
// nested path (DotMapToNest, then AppendNested), the standard-output
// output's Print, the decoders' batch encoder and the writers' preparation,
// and the same records packed and unpacked. Where one does not, a line
// "MISMATCH <form> <format>" follows with what it gave. Decoded records are
// stamped with a fixed "ruzu.collect.timestamp", so that dumps of different
// moments compare. Log lines go to standard error.

#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "decoder/nflow/decode/decode.h"
#include "dump_inputs.h"
#include "outputs/stdout/stdout.h"
#include "outputs/utils/delivery/delivery.h"
#include "outputs/utils/jsonenc/jsonenc.h"
#include "record/batch.h"
#include "record/packed.h"
#include "record/record.h"
#include "utils/maputils/maputils.h"

namespace {

namespace jsonenc = ostrel::outputs::utils::jsonenc;
namespace nflow = ostrel::decoder::nflow;
using jsonenc::Format;
using jsonenc::RecordEncoder;
// The record's value types and keys, of which the dump makes documents.
using namespace ostrel::record;

constexpr Format kFormats[] = {Format::kCompact, Format::kPretty};
constexpr std::string_view kFormatNames[] = {"json", "json_pretty"};

// --- the forms ---------------------------------------------------------------

std::string ErrorLine(const jsonenc::Error& error) {
  return std::string("error ") + (error.kind == jsonenc::ErrorKind::kUnfold ? "unfold" : "encode") +
         ": " + error.text + "\n";
}

// The documents of `records` in `format` by `encoder`: those with a JSON
// form, as the outputs print them (`errors` false), or every record's
// document or error line.
std::string Documents(RecordEncoder& encoder, const RecordBatch& records, Format format,
                      bool errors) {
  std::string out;
  for (const Record& record : records) {
    auto done = encoder.Append(out, record, format);
    if (!done && errors) out += ErrorLine(done.error());
  }
  return out;
}

std::string Nested(const RecordBatch& records, Format format, bool errors) {
  std::string out;
  for (const Record& record : records) {
    auto nested = ostrel::utils::maputils::DotMapToNest(record);
    if (!nested) {
      if (errors) out += ErrorLine({jsonenc::ErrorKind::kUnfold, nested.error()});
      continue;
    }
    auto done = jsonenc::AppendNested(out, *nested, format);
    if (!done && errors) out += ErrorLine(done.error());
  }
  return out;
}

std::string Printed(const RecordBatch& records, std::string_view format) {
  std::string out;
  ostrel::outputs::stdout::Stdout output(std::string(format), nullptr,
                                         [&](std::string_view text) { out.append(text); });
  for (const Record& record : records) output.Print(record);
  return out;
}

std::string DecoderEncoded(const RecordBatch& records, std::string_view format) {
  ostrel::record::DecodedBatch batch(records);
  ostrel::outputs::stdout::Stdout::Encoder(std::string(format))(batch);
  return batch.documents;
}

std::string Prepared(const RecordBatch& records, std::string_view format) {
  ostrel::outputs::stdout::Stdout output(std::string(format), nullptr);
  ostrel::outputs::Delivery delivery;
  delivery.batch = std::make_shared<RecordBatch>(records);
  ostrel::outputs::WriterScratch scratch;
  output.Preparer()(delivery, scratch);
  return delivery.documents;
}

RecordBatch Repacked(const RecordBatch& records) {
  ostrel::record::RecordPacker packer;
  RecordBatch out;
  packer.Pack(records).UnpackInto(out);
  return out;
}

// The encoders that live as long as the dump: what they learnt of one
// batch's records serves the next.
struct Encoders {
  RecordEncoder kept;  // every format and the flat form, in turn
  RecordEncoder single[2];  // one format each
  RecordEncoder unpacked[2];
};

void Dump(std::string_view name, const RecordBatch& records, Encoders& encoders) {
  std::string out = "# " + std::string(name) + ": " + std::to_string(records.size()) +
                    " records\n";
  std::string want[2];
  for (const Record& record : records) {
    for (size_t f = 0; f < 2; ++f) {
      const size_t at = out.size();
      auto done = encoders.kept.Append(out, record, kFormats[f]);
      if (done) {
        want[f].append(out, at);
      } else {
        out += ErrorLine(done.error());
      }
    }
    auto flat = encoders.kept.AppendFlat(out, record);
    out += flat ? "\n" : ErrorLine(flat.error());
  }
  const auto check = [&](std::string_view form, size_t f, const std::string& got,
                         const std::string& expected) {
    if (got == expected) return;
    out += "MISMATCH " + std::string(form) + " " + std::string(kFormatNames[f]) + "\n" + got;
  };
  std::string want_all[2];
  std::string fresh_all[2];
  for (const Record& record : records) {
    for (size_t f = 0; f < 2; ++f) {
      RecordEncoder encoder;
      auto done = encoder.Append(fresh_all[f], record, kFormats[f]);
      if (!done) fresh_all[f] += ErrorLine(done.error());
    }
  }
  const RecordBatch unpacked = Repacked(records);
  for (size_t f = 0; f < 2; ++f) {
    RecordEncoder fresh;
    want_all[f] = Documents(fresh, records, kFormats[f], true);
    check("fresh", f, fresh_all[f], want_all[f]);
    check("nested", f, Nested(records, kFormats[f], true), want_all[f]);
    check("single", f, Documents(encoders.single[f], records, kFormats[f], false), want[f]);
    check("unpacked", f, Documents(encoders.unpacked[f], unpacked, kFormats[f], false), want[f]);
    check("print", f, Printed(records, kFormatNames[f]), want[f]);
    check("decoder", f, DecoderEncoded(records, kFormatNames[f]), want[f]);
    check("prepare", f, Prepared(records, kFormatNames[f]), want[f]);
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
}

// --- decoded records ---------------------------------------------------------

// `record` with "ruzu.collect.timestamp" set to a fixed time, its entries in
// the same places: bases are copied with the time fixed once each, through
// `stamped`, so that the records of a datagram still share theirs.
Record Stamped(const Record& record, std::map<const void*, Record::SharedBase>& stamped) {
  constexpr Key kCollect = "ruzu.collect.timestamp";
  const Value fixed = uint64_t{1700000000000};
  Record::SharedBase base;
  if (record.SharedBaseOf() != nullptr) {
    Record::SharedBase& copy = stamped[record.SharedBaseOf().get()];
    if (copy == nullptr) {
      Record entries;
      for (const auto& [key, value] : record.BaseEntries()) {
        entries.Set(key, key == kCollect ? fixed : value);
      }
      copy = Record::Freeze(std::move(entries));
    }
    base = copy;
  }
  std::vector<Record::Entry> own(record.OwnEntries().begin(), record.OwnEntries().end());
  for (auto& [key, value] : own) {
    if (key == kCollect) value = fixed;
  }
  return Record::FromParts(std::move(base), record.HiddenBaseMask(), std::move(own));
}

void DumpDecoded(const std::vector<ostrel::testing::Exporter>& exporters, Encoders& encoders) {
  ostrel::bench::ForEachDecoding([&](std::string_view run, const nflow::Conf& conf,
                                     const nflow::cached::Components& components) {
    for (const auto& exporter : exporters) {
      for (const auto& datagram : exporter.datagrams) {
        std::map<const void*, Record::SharedBase> stamped;
        RecordBatch records;
        for (const Record& record :
             nflow::decode::Decode(datagram.bytes, exporter.sender, conf, components)) {
          records.push_back(Stamped(record, stamped));
        }
        Dump(std::string(run) + " " + datagram.name + " from " + exporter.sender.String(),
             records, encoders);
      }
    }
  });
}

// --- random records ----------------------------------------------------------

// Keys of one to four parts, among them parts that sort around "." and
// parts that need escapes; a record may hold a key and one under it, which
// cannot be unfolded.
Key RandomKey(std::mt19937& rng) {
  static constexpr std::string_view kParts[] = {"a",  "b",  "a-b",   "ruzu", "src", "ip",
                                                "",   "ab", "\xc3\xa9", "<",    "q\"", "z\x01"};
  std::string key;
  const int depth = 1 + static_cast<int>(rng() % 4);
  for (int d = 0; d < depth; ++d) {
    if (d > 0) key.push_back('.');
    key.append(kParts[rng() % std::size(kParts)]);
  }
  return InternKey(key);
}

std::string RandomText(std::mt19937& rng) {
  static constexpr std::string_view kPieces[] = {
      "PRIVATE", "x",  "<b>",  "&",   "\"", "\\",   "\n",  "\x1f",          "\x7f", "\x80",
      "\xff",    "\xc3\xa9", "\xe2\x80\xa8", "\xe2\x80\xa9", "\xf0\x9f\x98\x80", "0123456789",
      " ", "dns (UDP/53)"};
  std::string text;
  const int pieces = static_cast<int>(rng() % 8);
  for (int i = 0; i < pieces; ++i) text.append(kPieces[rng() % std::size(kPieces)]);
  return text;
}

Value RandomValue(std::mt19937& rng) {
  static const std::string kStatic[] = {"", "UDP", "dns (UDP/53)", "a label of table length ok",
                                        "tab\there"};
  switch (rng() % 16) {
    case 0:
      return uint64_t{rng()} << (rng() % 33);
    case 1:
      return -static_cast<int64_t>(uint64_t{rng()} << (rng() % 32));
    case 2: {
      static constexpr double kDoubles[] = {0.0, -0.0, 1e-7, 1e21, 9.999999999999999e20, 0.1,
                                            123456.789, -2.5e-300,
                                            std::numeric_limits<double>::quiet_NaN(),
                                            std::numeric_limits<double>::infinity()};
      const bool listed = rng() % 2 == 0;
      return listed ? kDoubles[rng() % std::size(kDoubles)]
                    : static_cast<double>(rng()) / static_cast<double>(1 + rng() % 1000);
    }
    case 3:
      return static_cast<float>(rng()) / static_cast<float>(1 + rng() % 97);
    case 4:
      return rng() % 2 == 0;
    case 5:
    case 6:
    case 7:
      return RandomText(rng);
    case 8:
      return Text::Static(kStatic[rng() % std::size(kStatic)]);
    case 9:
      return IPAddr::V4(static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng() % 10), 0,
                        static_cast<uint8_t>(rng()));
    case 10: {
      uint8_t raw[17];
      for (uint8_t& b : raw) b = static_cast<uint8_t>(rng() % 3 == 0 ? rng() : 0);
      static constexpr size_t kLengths[] = {16, 16, 16, 0, 3};
      return IPAddr(std::span<const uint8_t>(raw, kLengths[rng() % std::size(kLengths)]));
    }
    case 11: {
      Strings list(rng() % 4);
      for (Text& text : list) text = RandomText(rng);
      return list;
    }
    case 12:
      return Uints(rng() % 4, uint64_t{rng()});
    case 13: {
      Bytes bytes(rng() % 7);
      for (uint8_t& b : bytes) b = static_cast<uint8_t>(rng());
      return bytes;
    }
    default:
      return uint64_t{rng() % 100};
  }
}

// Batches of records of a few key lists each, as one template's records
// are, some built on a shared base that they partly hide.
void DumpRandom(Encoders& encoders) {
  std::mt19937 rng(20261216);
  for (int batch = 0; batch < 300; ++batch) {
    std::vector<std::vector<Key>> lists(1 + rng() % 3);
    for (auto& keys : lists) {
      keys.resize(rng() % 12);
      for (Key& key : keys) key = RandomKey(rng);
    }
    Record::SharedBase base;
    if (rng() % 2 == 0) {
      Record entries;
      const size_t n = rng() % 8;
      for (size_t i = 0; i < n; ++i) entries.Set(RandomKey(rng), RandomValue(rng));
      base = Record::Freeze(std::move(entries));
    }
    RecordBatch records(1 + rng() % 10);
    for (Record& record : records) {
      record = Record(base);
      for (Key key : lists[rng() % lists.size()]) record.Set(key, RandomValue(rng));
      if (base != nullptr && rng() % 4 == 0) {
        const auto entries = record.BaseEntries();
        if (!entries.empty()) record.Erase(entries[rng() % entries.size()].first);
      }
    }
    Dump("random " + std::to_string(batch), records, encoders);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!ostrel::bench::LogToStderr("json_dump")) return 1;
  std::vector<ostrel::testing::Exporter> exporters;
  if (!ostrel::bench::DumpInputs("json_dump", {argv + 1, argv + argc}, exporters)) return 1;
  Encoders encoders;
  DumpDecoded(exporters, encoders);
  DumpRandom(encoders);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
