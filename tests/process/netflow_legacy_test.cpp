// The collector as a whole: NetRuzu v1, v5, v6 and v7 datagrams sent to it
// over loopback come out on standard output as one JSON record per flow.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "testing/collector.h"
#include "testing/collector_names.h"
#include "testing/hex.h"
#include "testing/loopback.h"

namespace ostrel::decoder::nflow::decode {
namespace {

using namespace ostrel::testing::collector::names;

constexpr std::string_view kFlow =
    "0A000001 0A000002 00000000 0003 0004 0000000A 000005DC 00000FA0 00002328 01BB C350"
    "00 12 06 B8 3B41 0000 18 00 0000";

struct FixtureCase {
  std::string name;
  std::string hex;
  std::string version;
  std::vector<uint64_t> sequence;  // empty: the records carry none
  bool sampled;                    // the records carry the v5/v6 sampling keys
};

TEST(Process, FixedLayoutDatagramsPrintOneRecordPerFlow) {
  const std::string flow(kFlow);
  const FixtureCase cases[] = {
      {"v5 with two flows",
       "0005 0002 00002710 5F5E1000 00000000 000003E8 01 02 4064" + flow + flow,
       "5",
       {1000, 1001},
       true},
      {"v1 with one flow",
       "0001 0001 00002710 5F5E1000 00000000"
       "0A000001 0A000002 00000000 0003 0004 0000000A 000005DC 00000FA0 00002328 01BB C350"
       "0000 06 B8 12 00000000000000",
       "1",
       {},
       false},
      {"v6 with two flows",
       "0006 0002 00002710 5F5E1000 00000000 00000007 00 09 8002" + flow + "00000000" + flow +
           "00000000",
       "6",
       {7, 8},
       true},
      {"v7 with one flow",
       "0007 0001 00002710 5F5E1000 00000000 0000002A 00000000" + flow + "C0A80101",
       "7",
       {42},
       false},
  };

  // A free port: the tests of the default port listen on 9995 meanwhile.
  Collector collector(testing::StdoutEnv());
  ASSERT_TRUE(testing::WaitUntilRunning(collector)) << collector.Output();

  ostrel::testing::LoopbackSocket sender;
  size_t seen = 0;
  for (const FixtureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t flows = std::max<size_t>(c.sequence.size(), 1);
    sender.SendTo(collector.port(), testing::Hex(c.hex));
    ASSERT_TRUE(collector.WaitForRecords(seen + flows)) << collector.Output();
    std::this_thread::sleep_for(50ms);  // nothing more comes
    const std::vector<json> all = collector.Records();
    ASSERT_EQ(all.size(), seen + flows) << collector.Output();
    for (size_t i = 0; i < flows; ++i) {
      const json& r = all[seen + i];
      SCOPED_TRACE(r.dump());
      auto at = [&r](const char* path) {
        const json::json_pointer pointer(path);
        return r.contains(pointer) ? r.at(pointer) : json();
      };
      auto has = [&r](const char* path) { return r.contains(json::json_pointer(path)); };
      EXPECT_EQ(at("/ruzu/export/ip/addr"), "127.0.0.1");
      EXPECT_EQ(at("/ruzu/export/l4/port/id"), sender.port());
      EXPECT_EQ(at("/ruzu/export/type"), "netflow");
      EXPECT_EQ(at("/ruzu/export/version/ver"), c.version);
      EXPECT_EQ(at("/ruzu/src/ip/addr"), "10.0.0.1");
      EXPECT_EQ(at("/ruzu/dst/l4/port/id"), 50000);
      // The protocol by its name: enrichment drops the number unless every
      // identifier is kept.
      EXPECT_EQ(at("/l4/proto/name"), "TCP");
      EXPECT_FALSE(has("/l4/proto/id"));
      EXPECT_EQ(at("/tcp/flags/tags"), json::array({"SYN", "ACK"}));
      EXPECT_EQ(at("/ruzu/start/timestamp"), 1'599'999'994'000u);
      EXPECT_FALSE(has("/netflow"));
      EXPECT_FALSE(has("/ruzu/sample"));
      if (c.sequence.empty()) {
        EXPECT_FALSE(has("/ruzu/seq_num"));
      } else {
        EXPECT_EQ(at("/ruzu/seq_num"), c.sequence[i]);
      }
      if (c.sampled) {
        EXPECT_TRUE(has("/ruzu/meter/packet_select/algo/name"));
      } else {
        // Enrichment writes the rate it applied, 1 for an unsampled flow.
        EXPECT_EQ(at("/ruzu/meter/packet_select/interval/packets"), 1);
      }
    }
    seen = all.size();
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::decode
