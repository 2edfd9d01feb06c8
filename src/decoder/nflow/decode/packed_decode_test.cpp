// A decoded and enriched record in its packed form: what a backed-up
// record queue holds of it.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "decoder/nflow/decode/decode.h"
#include "record/packed.h"
#include "record/packed_testsupport.h"
#include "testing/hex.h"

namespace ostrel::decoder::nflow::decode {
namespace {

using record::PackedRecords;
using record::RecordPacker;
using record::testing::ExpectSame;

// What a record holds of its own: the record, its own entries and what
// they keep out of line (its shared base is the datagram's). A lower bound:
// vector slack and the allocator's headers come on top.
size_t HeldBytes(const Record& record) {
  size_t bytes = sizeof(Record) + record.OwnSize() * sizeof(RecordEntry);
  const auto text = [](const Text& t) { return t.storage() == Text::Storage::kOwned ? t.size() : 0; };
  for (const RecordEntry& entry : record.OwnEntries()) {
    const Value& value = entry.second;
    if (const Text* t = get_if<Text>(&value)) bytes += text(*t);
    if (const Strings* items = get_if<Strings>(&value)) {
      bytes += sizeof(Strings) + items->size() * sizeof(Text);
      for (const Text& item : *items) bytes += text(item);
    }
    if (const Uints* items = get_if<Uints>(&value)) bytes += sizeof(Uints) + items->size() * 8;
    if (const Bytes* items = get_if<Bytes>(&value)) bytes += sizeof(Bytes) + items->size();
  }
  return bytes;
}

TEST(PackedRecords, AnEnrichedRecordPacksIntoAFractionOfItsMemory) {
  // NetRuzu v5, one TCP flow 10.0.0.1:443 -> 10.0.0.2:50000, decoded and
  // enriched with the default settings.
  const std::vector<uint8_t> datagram = ostrel::testing::Hex(
      "0005000100002710500000000000000000000000010200000a0000010a00000200000000000300040000000a0000"
      "05dc00000fa00000232801bbc350001206000000000018000000");
  const net::UDPAddr sender{IPAddr::V4(127, 0, 0, 1), 36137, ""};
  const RecordBatch records = Decode(datagram, sender, Conf{}, cached::Components{});
  ASSERT_EQ(records.size(), 1u);
  const Record& record = records[0];
  ASSERT_GE(record.OwnSize(), 30u) << "enriched";
  RecordPacker packer;
  const PackedRecords packed = packer.Pack(records);
  RecordBatch unpacked;
  packed.UnpackInto(unpacked);
  ExpectSame(unpacked[0], record, "the enriched record");
  const size_t held = HeldBytes(record);
  RecordProperty("own_entries", static_cast<int>(record.OwnSize()));
  RecordProperty("held_bytes", static_cast<int>(held));
  RecordProperty("packed_bytes", static_cast<int>(packed.bytes()));
  // 1,476 bytes held (39 own entries) against 395 packed.
  EXPECT_LT(packed.bytes() * 3, held) << packed.bytes() << " packed, " << held << " held";
}

}  // namespace
}  // namespace ostrel::decoder::nflow::decode
