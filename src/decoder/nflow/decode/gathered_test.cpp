// While address lookups may wait on a name server, the decoders read a
// datagram's flow records ahead and enrich them once their lookups are all
// under way. The records must come out exactly as when each is enriched in
// turn: the same records, keys and values, in the same order, with options
// data in the datagram seen only by the flows behind it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder/nflow/decode/sflow5_testsupport.h"
#include "decoder/nflow/decode/templated_testsupport.h"

namespace ostrel::decoder::nflow::decode {
namespace {

using namespace testing;
namespace eip = ipaddr::enrichipaddr;

eip::AttrMap NameOf(std::string_view address) {
  return eip::AttrMap{{"host.name", "name-of-" + std::string(address)}};
}

// Host names from memory.
class Naming : public eip::Source {
 public:
  std::optional<eip::AttrMap> Fetch(std::string_view address, uint64_t) override {
    return NameOf(address);
  }
};

// The same names as if asked of a name server: they come later.
class AskingNaming : public eip::Source {
 public:
  class Answer : public eip::Later {
   public:
    explicit Answer(std::string address) : address_(std::move(address)) {}
    bool Ready() override { return false; }
    std::optional<eip::AttrMap> Take() override { return NameOf(address_); }

   private:
    std::string address_;
  };
  std::optional<eip::AttrMap> Fetch(std::string_view address, uint64_t) override {
    return NameOf(address);
  }
  eip::Begun Begin(std::string_view address, uint64_t) override {
    ++begun;
    return {std::nullopt, std::make_unique<Answer>(std::string(address))};
  }
  bool Waits() const override { return true; }
  int begun = 0;
};

cached::Components WithNames(std::unique_ptr<eip::Source> source) {
  eip::Options options;
  eip::Enrichers enrichers;
  enrichers.hostname.enabled = true;
  enrichers.hostname.source = std::move(source);
  cached::Components components;
  components.EnrichIPaddr = *eip::EnrichIPaddr::New(std::move(options), std::move(enrichers));
  return components;
}

std::vector<std::string> Keys(const Record& record) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : record) keys.emplace_back(Key(key));
  return keys;
}

constexpr std::string_view kV9Header = "0009 0006 00002710 5F5E1000 00000064 00000001";
// Template 256: addresses, protocol and input interface; options template
// 257: System scope, input interface and its name.
const std::string kTemplates =
    Set(0, "0100 0004 0008 0004 000C 0004 0004 0001 000A 0002") +
    Set(1, "0101 0004 0008 0001 0004 000A 0002 0052 0008");
const std::string kFlows = Set(256,
                               "0A000001 14000002 06 0003"
                               "14000003 0A000004 11 0003");
// Interface 3 is "Gi0/1".
const std::string kInterface = Set(257, "0A000001 0003 4769302F31000000");

constexpr std::string_view kAgent = "00000001 0a010101";
const std::string kSampledIPv4 =
    Framed(3, "00000028 00000006 0a000001 14000002 000001bb 0000c350 00000012 000000b8");
std::string FlowSample(uint32_t seq) {
  return Framed(1, Word(seq) + Word(3) + "00000200 00001000 00000000" + Word(3) + Word(4) + Word(1) +
                       kSampledIPv4);
}

TEST(Gathered, RecordsComeOutAsWhenEachIsEnrichedInTurn) {
  struct Case {
    std::string name;
    std::vector<std::vector<uint8_t>> datagrams;
    net::UDPAddr sender;
  };
  const Case cases[] = {
      {"v5", {Fixture("netflow5.dat")}, Sender()},
      {"v9 with options between flows",
       {Bytes({kV9Header, kTemplates, kFlows, kInterface, kFlows})},
       Sender()},
      {"IPFIX", {Fixture("ipfix_test_yaf_tpl45841.dat"), Fixture("ipfix_test_yaf_data45841.dat")},
       Sender()},
      {"sRuzu",
       {Bytes({"00000005", kAgent, "00000000 0000002a 00002710", Word(2), FlowSample(1),
               FlowSample(2)})},
       Sender("127.0.0.1", 6343)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const cached::Components inTurn = WithNames(std::make_unique<Naming>());
    auto asking = std::make_unique<AskingNaming>();
    const AskingNaming& asked = *asking;
    const cached::Components gathered = WithNames(std::move(asking));
    ASSERT_TRUE(gathered.EnrichIPaddr->Waits());
    size_t records = 0;
    for (const std::vector<uint8_t>& datagram : c.datagrams) {
      RecordBatch want = DecodeDatagram(datagram, inTurn, c.sender);
      RecordBatch got = DecodeDatagram(datagram, gathered, c.sender);
      ASSERT_EQ(got.size(), want.size());
      // The two decodes may fall in different milliseconds of the clock.
      for (RecordBatch* batch : {&want, &got}) {
        for (Record& r : *batch) r.Set("ruzu.collect.timestamp", uint64_t{0});
      }
      for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_TRUE(got[i] == want[i]) << i;
        EXPECT_EQ(Keys(got[i]), Keys(want[i])) << i;
      }
      records += want.size();
    }
    EXPECT_GT(records, 0u);
    EXPECT_GT(asked.begun, 0);
    if (c.name == "v9 with options between flows") {
      // The flows ahead of the interface's name know only its index.
      const RecordBatch again = DecodeDatagram(c.datagrams[0], WithNames(std::make_unique<AskingNaming>()));
      ASSERT_EQ(again.size(), 4u);
      EXPECT_EQ(S(again[0], "ruzu.in.netif.name"), "index: 3");
      EXPECT_EQ(S(again[3], "ruzu.in.netif.name"), "Gi0/1");
      EXPECT_EQ(S(again[3], "ruzu.dst.host.name"), "name-of-10.0.0.4");
    }
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::decode
