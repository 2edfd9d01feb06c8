// One malformed or clashing field never costs the record: datagrams through
// the decoding entry, each record printed by the standard-output encoder,
// which must give a JSON document holding what the field is worth.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/decode/templated_testsupport.h"
#include "outputs/stdout/stdout.h"

namespace ostrel::decoder::nflow::translate {
namespace {

using decode::testing::Bytes;
using decode::testing::DecodeDatagram;
using decode::testing::Hex;
using decode::testing::Set;

struct Element {
  uint16_t id;
  uint16_t length;
};

struct Case {
  std::string name;
  std::vector<Element> elements;  // v9 field types, IPFIX IANA element ids
  std::string data;               // one record, in hex
  std::string keep_ids;
  nlohmann::json want;                   // JSON pointer -> value
  std::vector<std::string> absent = {};  // JSON pointers
};

std::string Hex16(uint16_t v) {
  char text[8];
  std::snprintf(text, sizeof text, "%04x", v);
  return text;
}

// A template of `elements` under id 256 and one data record, as NetRuzu v9
// or IPFIX.
std::vector<uint8_t> Datagram(bool ipfix, const Case& c) {
  std::string fields = "0100" + Hex16(static_cast<uint16_t>(c.elements.size()));
  for (const Element& e : c.elements) fields += Hex16(e.id) + Hex16(e.length);
  if (!ipfix) {
    return Bytes({"0009 0002 00002710 5F5E1000 00000001 00000000", Set(0, fields),
                  Set(256, c.data)});
  }
  const std::vector<uint8_t> sets = Bytes({Set(2, fields), Set(256, c.data)});
  std::vector<uint8_t> datagram =
      Bytes({"000a" + Hex16(static_cast<uint16_t>(16 + sets.size())) + "5F5E1000 00000001 00000000"});
  datagram.insert(datagram.end(), sets.begin(), sets.end());
  return datagram;
}

std::vector<Case> Cases() {
  return {
      // IPv4 source (8) of 5 bytes beside the protocol (4): the address is
      // written as its hex text, the rest of the record as ever.
      {"ipv4_source_of_5_bytes",
       {{8, 5}, {4, 1}},
       "0a00000102 06",
       "default",
       {{"/ruzu/src/ip/addr", "0a00000102"}, {"/l4/proto/id", 6}},
       {"/ip/version"}},
      {"ipv6_source_of_3_bytes",
       {{27, 3}, {4, 1}},
       "200102 11",
       "default",
       {{"/ruzu/src/ip/addr", "200102"}, {"/l4/proto/id", 17}}},
      {"ipv4_source_of_4_bytes_is_an_address",
       {{8, 4}},
       "0a000001",
       "default",
       {{"/ruzu/src/ip/addr", "10.0.0.1"}, {"/ip/version/ver", 4}}},
      // The route distinguisher (90), 8 bytes.
      {"route_distinguisher_type_1",
       {{90, 8}},
       "0001C0A801020007",
       "default",
       {{"/mpls/ip_vpn/route_dist/subfield", 7},
        {"/mpls/ip_vpn/route_dist/ip/addr", "192.168.1.2"}},
       {"/mpls/ip_vpn/route_dist/type"}},
      {"route_distinguisher_type_0",
       {{90, 8}},
       "0000FDE800000064",
       "default",
       {{"/mpls/ip_vpn/route_dist/subfield", 100}, {"/mpls/ip_vpn/route_dist/as/asn", 65000}},
       {"/mpls/ip_vpn/route_dist/type"}},
      {"route_distinguisher_type_5_under_all",
       {{90, 8}},
       "0005000000000000",
       "all",
       {{"/mpls/ip_vpn/route_dist", {{"type", {{"id", 5}}}}}}},
      {"route_distinguisher_type_5_under_default",
       {{90, 8}, {4, 1}},
       "0005000000000000 06",
       "default",
       {{"/l4/proto/id", 6}},
       {"/mpls"}},
  };
}

nlohmann::json Printed(const Record& record) {
  std::vector<std::string> documents;
  outputs::stdout::Stdout out("json", nullptr,
                              [&](std::string_view doc) { documents.emplace_back(doc); });
  out.Print(record);
  if (documents.size() != 1) return nullptr;
  return nlohmann::json::parse(documents[0]);
}

void Expect(const Case& c, bool ipfix) {
  SCOPED_TRACE(c.name + (ipfix ? " over IPFIX" : " over v9"));
  cached::Components components;
  Conf conf;
  conf.EnrichEnable = false;  // translation alone: enrichment drops "l4.proto.id"
  conf.TranslateKeepIDs = c.keep_ids;
  conf.Resolve();
  const RecordBatch records =
      DecodeDatagram(Datagram(ipfix, c), components, decode::testing::Sender(), conf);
  ASSERT_EQ(records.size(), 1u);
  const nlohmann::json doc = Printed(records[0]);
  ASSERT_TRUE(doc.is_object()) << "the record has no JSON form";
  for (const auto& [pointer, value] : c.want.items()) {
    const nlohmann::json::json_pointer at(pointer);
    ASSERT_TRUE(doc.contains(at)) << pointer << " in " << doc.dump();
    EXPECT_EQ(doc[at], value) << pointer;
  }
  for (const std::string& pointer : c.absent) {
    EXPECT_FALSE(doc.contains(nlohmann::json::json_pointer(pointer))) << pointer << " in " << doc.dump();
  }
}

TEST(MalformedFields, KeepTheRecordOverV9AndIpfix) {
  for (const Case& c : Cases()) {
    Expect(c, false);
    Expect(c, true);
  }
}

// v9 element 33006 names the code whose text 33007 carries: written as a
// value it would stand where the text's parent object has to be.
TEST(MalformedFields, V9CodeAndItsTextNestAsTheirIpfixTwins) {
  const Case both{"erm_code_and_text",
                  {{33006, 2}, {33007, 4}},
                  "0007 64656e79",
                  "default",
                  {{"/cisco/fw/erm/code/id", 7}, {"/cisco/fw/erm/code/name", "deny"}}};
  Expect(both, false);
  // Alone, the code keeps the translation it always had.
  const Case alone{"erm_code_alone", {{33006, 4}}, "00000007", "default", {{"/cisco/fw/erm/code", 7}}};
  Expect(alone, false);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
