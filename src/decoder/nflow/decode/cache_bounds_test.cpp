// Templates from a hostile exporter stay within the cache's bounds through
// the decoding entry, and a valid datagram afterwards decodes exactly.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "decoder/nflow/decode/templated_testsupport.h"

namespace ostrel::decoder::nflow::decode {
namespace {

using testing::DecodeDatagram;

// Appends the `width` low bytes of `value`, most significant first.
template <int width>
void Put(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) {
    out.push_back(static_cast<uint8_t>(value >> shift));
  }
}
constexpr auto Put16 = Put<2>;
constexpr auto Put32 = Put<4>;

// A NetRuzu v9 datagram of source id `source`: one template of `fields`
// four-byte "in bytes" fields under `id`, then, when `data` is given, one
// data record of it.
std::vector<uint8_t> V9(uint32_t source, uint16_t id, uint16_t fields,
                        const std::vector<uint8_t>& data = {}) {
  std::vector<uint8_t> out;
  Put16(out, 9);
  Put16(out, data.empty() ? 1 : 2);
  Put32(out, 10000);
  Put32(out, 1600000000);
  Put32(out, 1);
  Put32(out, source);
  Put16(out, 0);
  Put16(out, 8 + 4 * uint32_t{fields});
  Put16(out, id);
  Put16(out, fields);
  for (uint16_t i = 0; i < fields; ++i) {
    Put16(out, 1);
    Put16(out, 4);
  }
  if (!data.empty()) {
    Put16(out, id);
    Put16(out, static_cast<uint32_t>(4 + data.size()));
    out.insert(out.end(), data.begin(), data.end());
  }
  return out;
}

TEST(CacheBounds, HugeTemplatesUnderNewIdsAndSourceIdsStayBounded) {
  cached::Components components;
  testing::LogCapture::Get().Clear();
  for (uint32_t i = 0; i < 300; ++i) {
    const auto datagram = i % 2 == 0 ? V9(1, static_cast<uint16_t>(256 + i), 16000)
                                     : V9(100 + i, 256, 16000);
    ASSERT_LE(datagram.size(), 65507u);
    EXPECT_TRUE(DecodeDatagram(datagram, components).empty());
    ASSERT_LE(components.Nf9->weight(), cached::templatecache::kTemplateBounds.exporterWeight);
  }
  EXPECT_EQ(components.Nf9->size(), cached::templatecache::kTemplateBounds.exporterWeight / 16001);
  EXPECT_EQ(components.Nf9->evictions(), 300 - components.Nf9->size());

  const auto records = DecodeDatagram(V9(7, 300, 1, {0, 0, 0x05, 0xdc}), components);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(testing::U(records[0], "ruzu.in.bytes"), 1500u);
  EXPECT_EQ(testing::U(records[0], "ruzu.template.id"), 300u);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::decode
