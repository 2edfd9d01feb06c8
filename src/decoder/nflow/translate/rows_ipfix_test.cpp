// From datagram to printed document: an IPFIX flow's protocol and TCP flags
// come out named, nested by their dotted keys.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/flow/datagram.h"
#include "decoder/nflow/wire/cursor.h"
#include "decoder/nflow/templated/templated.h"
#include "decoder/nflow/decode/testsupport.h"
#include "outputs/stdout/stdout.h"

namespace ostrel::decoder::nflow::translate {
namespace {

// Header (version 10, length 55, export time, sequence 1, domain 0); a
// template set with template 256: protocolIdentifier (4, 1 byte),
// tcpControlBits (6, 2 bytes), sourceIPv4Address (8) and
// destinationIPv4Address (12); a data set of one flow: TCP, SYN and ACK,
// 10.0.0.1 to 10.0.0.2.
constexpr std::string_view kDatagram =
    "000a 0037 6b20d8bf 00000001 00000000"
    "0002 0018 0100 0004 0004 0001 0006 0002 0008 0004 000c 0004"
    "0100 000f 06 0012 0a000001 0a000002";

TEST(IpfixToDocument, ProtocolAndTcpFlagsAreNamedAndNested) {
  const std::vector<uint8_t> datagram = decode::testing::Hex(kDatagram);
  wire::Cursor cursor(datagram);
  uint16_t version = 0;
  ASSERT_TRUE(cursor.ReadU16(version));
  ASSERT_EQ(version, 10);
  cached::Components components;
  Conf conf;
  conf.EnrichEnable = false;  // translation alone: enrichment drops "l4.proto.id"
  flow::Datagram context(net::Exporter(IPAddr::V4(127, 0, 0, 1), 0), conf, components);
  context.base().Set("ruzu.export.ip.addr", std::string("127.0.0.1"));
  const RecordBatch records = templated::ipfix(cursor, context);
  ASSERT_EQ(records.size(), 1u);

  std::vector<std::string> documents;
  outputs::stdout::Stdout out("json", nullptr,
                              [&](std::string_view doc) { documents.emplace_back(doc); });
  out.Print(records[0]);
  ASSERT_EQ(documents.size(), 1u);
  const nlohmann::json doc = nlohmann::json::parse(documents[0]);

  EXPECT_EQ(doc["l4"]["proto"]["name"], "TCP") << documents[0];
  EXPECT_EQ(doc["l4"]["proto"]["id"], 6);
  EXPECT_EQ(doc["tcp"]["flags"]["tags"], nlohmann::json::array({"SYN", "ACK"})) << documents[0];
  EXPECT_EQ(doc["tcp"]["flags"]["bits"], 18);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
