// Floats from the wire that are not a number or are infinite: the field is
// left out and the rest of its record is delivered.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "decoder/nflow/decode/templated_testsupport.h"
#include "outputs/utils/jsonenc/jsonenc.h"

namespace ostrel::decoder::nflow::decode {
namespace {

using namespace testing;

// Export time 1,600,000,000 s, sequence 1, observation domain 0.
constexpr std::string_view kHeader = "000A 0000 5F5E1000 00000001 00000000";

// Template 256: errors absolute (element 320, float64) and relative
// (element 321, float32), then the source port.
const std::string kTemplate = Set(2, "0100 0003 0140 0008 0141 0004 0007 0002");

struct Case {
  std::string_view name;
  std::string_view flow;
  bool kept;  // both error values
  std::string_view json;  // the compact document, without the collection time
};

constexpr std::string_view kExport =
    R"("export":{"ip":{"addr":"127.0.0.1"},"l4":{"port":{"id":2055}},)"
    R"("timestamp":1600000000000,"type":"ipfix","version":{"name":"IPFIX","ver":"10"}},)"
    R"("meter":{"observ":{"domain":{"id":0}},"packet_select":{"interval":{"packets":1}}},)"
    R"("seq_num":1,)";

TEST(NonFiniteFloats, AreLeftOutAndTheRestIsDelivered) {
  const Case cases[] = {
      {"NaN double, +infinity single", "7FF8000000000000 7F800000 01BB", false,
       R"("src":{"l4":{"port":{"id":443}}},"template":{"id":256}}})"},
      {"-infinity double, a signalling NaN single", "FFF0000000000000 7F800001 0035", false,
       R"("src":{"l4":{"port":{"id":53}}},"template":{"id":256}}})"},
      {"finite values stay", "3FF8000000000000 3F000000 0050", true,
       R"("src":{"l4":{"port":{"id":80}}},"template":{"id":256}}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cached::Components components;
    const auto records =
        DecodeDatagram(Bytes({kHeader, kTemplate, Set(256, c.flow)}), components);
    ASSERT_EQ(records.size(), 1u);
    Record r = records[0];
    EXPECT_EQ(r.Contains("ruzu.error.absolute"), c.kept);
    EXPECT_EQ(r.Contains("ruzu.error.relative"), c.kept);

    // The record now has a JSON form.
    ASSERT_TRUE(r.Contains("ruzu.collect.timestamp"));
    r.Erase("ruzu.collect.timestamp");  // the time of the test run
    outputs::utils::jsonenc::RecordEncoder encoder;
    std::string out;
    const auto encoded = encoder.Append(out, r, outputs::utils::jsonenc::Format::kCompact);
    ASSERT_TRUE(encoded.has_value()) << encoded.error().text;
    const std::string errors = c.kept ? R"("error":{"absolute":1.5,"relative":0.5},)" : "";
    EXPECT_EQ(out, R"({"ruzu":{)" + errors + std::string(kExport) + std::string(c.json) + "\n");
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::decode
