// The whole enrichment pass deciding which side serves: the port-naming
// step's findings reach the tie-break of equal port weights.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "decoder/nflow/enrich/enrich.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

RawField Port(Key name, uint64_t port) {
  return RawField{name, port, false, {}, "", "l4_port", nullptr};
}

std::string IsServer(const Record& record) {
  const Text* text = record.GetAs<Text>("ruzu.isServer");
  return text != nullptr ? text->str() : "<absent>";
}

TEST(ServerSide, EqualWeightsFallToTheNamedPortBeforeTheLowerOne) {
  struct Case {
    std::string_view name;
    uint64_t proto_id;  // the weights' table
    uint64_t sport, dport;
    std::string_view want;
  };
  const Case cases[] = {
      // 80 and 443 weigh the same; 443 is named, though higher.
      {"named destination over the lower source port", 6, 80, 443, "destination"},
      // No table for 47: both weigh 0; ssh is named, "TCP/0" is not.
      {"named source over the lower destination port", 47, 22, 0, "source"},
      {"neither named: the lower port", 47, 40003, 40002, "destination"},
  };
  const cached::Components components;
  Conf conf;
  conf.EnrichExpandClisrv = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record record{{"ruzu.export.ip.addr", Text("127.0.0.1")},
                  {"ruzu.src.ip.addr", IPAddr::V4(192, 0, 2, 1)},
                  {"ruzu.dst.ip.addr", IPAddr::V4(192, 0, 2, 2)},
                  {"l4.proto.id", c.proto_id},
                  {"l4.proto.name", Text("TCP")},
                  {"ruzu.src.l4.port.id", c.sport},
                  {"ruzu.dst.l4.port.id", c.dport}};
    const std::vector<RawField> fields{Port("ruzu.src.l4.port", c.sport),
                                       Port("ruzu.dst.l4.port", c.dport)};
    Enrich(record, fields, conf, components);
    EXPECT_EQ(IsServer(record), c.want);
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::enrich
