// Junk from the network costs a bounded number of log lines: every warning
// that a malformed datagram causes embeds the values it found (a version
// word, a length, an id, the exporter's address), yet a flood of them is
// sampled as one kind of line, whatever those values are.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "decoder/nflow/decode/templated_testsupport.h"
#include "logger/sampler.h"
#include "testing/fake_clock.h"

namespace ostrel::decoder::nflow::decode {
namespace {

using testing::Bytes;
using testing::Set;

// Counts the lines it is given, by level, and keeps their messages.
class CountingSink : public logger::Sink {
 public:
  void Write(const logger::Logger&, std::string_view line, logger::TimePoint) override {
    const auto json = nlohmann::json::parse(line, nullptr, false);
    std::lock_guard lock(mutex_);
    const std::string level = json.value("level", "");
    ++lines_[level];
    messages_[level].insert(json.value("msg", ""));
  }
  size_t Lines(const std::string& level) {
    std::lock_guard lock(mutex_);
    return lines_[level];
  }
  size_t Distinct(const std::string& level) {
    std::lock_guard lock(mutex_);
    return messages_[level].size();
  }

 private:
  std::mutex mutex_;
  std::map<std::string, size_t> lines_;
  std::map<std::string, std::set<std::string>> messages_;
};

// Lines that pass the sampler, and every line, side by side.
struct Outputs {
  std::shared_ptr<CountingSink> sampled = std::make_shared<CountingSink>();
  std::shared_ptr<CountingSink> all = std::make_shared<CountingSink>();
};

// Installs a process-wide logger at level debug whose clock stands still,
// so that every line falls in one sampling window.
Outputs InstallStoppedClockLogger() {
  Outputs outputs;
  static ostrel::testing::FakeClock stopped(logger::TimePoint(std::chrono::seconds(1700000000)));
  logger::Install(std::make_shared<logger::Logger>(
      std::vector<logger::Logger::Output>{
          {.level = logger::Level::kDebug,
           .sink = outputs.sampled,
           .sampler = std::make_shared<logger::Sampler>()},
          {.level = logger::Level::kDebug, .sink = outputs.all, .sampler = nullptr}},
      logger::Options{.clock = &stopped}));
  return outputs;
}

std::string Hex16(unsigned v) {
  char out[8];
  std::snprintf(out, sizeof out, "%04x", v & 0xffff);
  return out;
}

std::string Hex32(unsigned long v) {
  char out[16];
  std::snprintf(out, sizeof out, "%08lx", v & 0xffffffff);
  return out;
}

constexpr std::string_view kV9Header = "0009 0001 00002710 5F5E1000 00000064 00000001";
constexpr std::string_view kIpfixHeader = "000A 0000 5F5E1000 00000064 00000007";
// A v5 header announcing `count` flows, and one whole flow record.
std::string V5(unsigned count) {
  return "0005" + Hex16(count) +
         "00002710 5F5E1000 00000000 00000064 01 02 4064"
         "0A000001 0A000002 00000000 0003 0004 0000000A 000005DC 00000FA0 00002328 01BB C350"
         "00 12 06 B8 3B41 0000 18 00 0000";
}

struct Case {
  std::string name;
  // The i-th datagram of the flood and its sender.
  std::function<std::vector<uint8_t>(unsigned i)> datagram;
  std::function<net::UDPAddr(unsigned i)> sender = {};  // empty: one sender for all
  // The kinds of line the flood causes at warn and at debug.
  size_t warn_kinds = 1;
  size_t debug_kinds = 0;
};

class WarningFlood : public ::testing::TestWithParam<Case> {};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

constexpr unsigned kDatagrams = 1000;

// What the sampler lets through of `n` lines of one kind in one window: the
// first 100, then every 100th.
size_t Sampled(size_t n) {
  return n <= 100 ? n : 100 + (n - 100) / 100;
}

TEST_P(WarningFlood, CostsABoundedNumberOfLinesWhateverTheValues) {
  const Case& c = GetParam();
  const Outputs outputs = InstallStoppedClockLogger();
  const cached::Components components;
  for (unsigned i = 0; i < kDatagrams; ++i) {
    (void)testing::DecodeDatagram(c.datagram(i), components,
                                  c.sender ? c.sender(i) : testing::Sender());
  }
  // Every datagram warned, and the lines embed the values of each.
  EXPECT_GE(outputs.all->Lines("warn"), kDatagrams);
  EXPECT_GT(outputs.all->Distinct("warn"), 10u);
  EXPECT_LE(outputs.sampled->Lines("warn"), c.warn_kinds * Sampled(outputs.all->Lines("warn")));
  EXPECT_GE(outputs.sampled->Lines("warn"), 100u);
  EXPECT_LE(outputs.sampled->Lines("debug"), c.debug_kinds * Sampled(outputs.all->Lines("debug")));
  if (c.debug_kinds > 0) {
    EXPECT_GE(outputs.all->Lines("debug"), kDatagrams);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Decode, WarningFlood,
    ::testing::Values(
        Case{"UnknownVersionWords",
             [](unsigned i) {
               return Bytes({Hex16(11 + i * 61), "00000000 00000000 00000000 00000000 0000"});
             }},
        Case{"UnknownSflowVersions",
             [](unsigned i) {
               return Bytes({"0000", Hex16(6 + i), "00000000 00000000 00000000 00000000"});
             }},
        // The header announces more flows than the datagram holds, the last
        // one cut at any length.
        Case{"LegacyCountBeyondTheDatagram",
             [](unsigned i) {
               std::vector<uint8_t> bytes = Bytes({V5(2 + i % 7), std::string(96, '0')});
               bytes.resize(bytes.size() - 48 + i % 47);
               return bytes;
             }},
        Case{"Netflow9HeaderCut",
             [](unsigned i) {
               std::vector<uint8_t> bytes = Bytes({kV9Header});
               bytes.resize(2 + i % 16);
               return bytes;
             },
             [](unsigned i) { return testing::Sender("127.0.0.1", static_cast<uint16_t>(i)); }, 1,
             1},
        Case{"Netflow9FlowsetLongerThanTheDatagram",
             [](unsigned i) {
               return Bytes({kV9Header, "0100", Hex16(40 + i), "00000000 00000000"});
             },
             {},
             1,
             1},
        Case{"Netflow9ReservedFlowsetIds",
             [](unsigned i) {
               return Bytes({kV9Header, Set(2 + i % 254, "00000000")});
             },
             {},
             1,
             1},
        Case{"Netflow9OptionsTemplateLongerThanItsFlowset",
             [](unsigned i) {
               return Bytes({kV9Header,
                             Set(1, "0100" + Hex16(8 + 4 * (i % 200)) + "0004 00000000 00000000")});
             },
             {},
             1,
             1},
        Case{"Netflow9OptionsTemplateLengthNotInFourByteSteps",
             [](unsigned i) {
               return Bytes(
                   {kV9Header, Set(1, "0100" + Hex16(0) + Hex16(4 * (i % 4) + 1 + (i / 4) % 3) +
                                          std::string(32, '0'))});
             },
             {},
             1,
             1},
        // Template ids, source ids and exporters all differ.
        Case{"Netflow9TemplateNotYetReceived",
             [](unsigned i) {
               return Bytes(
                   {"0009 0001 00002710 5F5E1000 00000064", Hex32(i), Set(256 + i, "00000000")});
             },
             [](unsigned i) {
               return testing::Sender(
                   "127.0." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1),
                   static_cast<uint16_t>(1000 + i));
             }},
        Case{"IpfixHeaderCut",
             [](unsigned i) {
               std::vector<uint8_t> bytes = Bytes({kIpfixHeader});
               bytes.resize(2 + i % 12);
               return bytes;
             },
             [](unsigned i) { return testing::Sender("127.0.0.1", static_cast<uint16_t>(i)); }, 1,
             1},
        Case{"IpfixSetLongerThanTheMessage",
             [](unsigned i) {
               return Bytes({kIpfixHeader, "0100", Hex16(40 + i), "00000000 00000000"});
             },
             {},
             1,
             1},
        Case{"IpfixReservedAndLegacySetIds",
             [](unsigned i) {
               // 0 to 255 but the template sets 2 and 3.
               const unsigned id = i % 254 < 2 ? i % 254 : i % 254 + 2;
               return Bytes({kIpfixHeader, Set(id, "00000000")});
             },
             {},
             1,
             1},
        Case{"IpfixTemplateNotYetReceived",
             [](unsigned i) {
               return Bytes({"000A 0000 5F5E1000 00000064", Hex32(i), Set(256 + i, "00000000")});
             },
             [](unsigned i) {
               return testing::Sender(
                   "127.1." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1),
                   static_cast<uint16_t>(1000 + i));
             }},
        // sRuzu: a sample, or a flow record inside one, longer than what
        // holds it; agent addresses and lengths all differ.
        Case{"Sflow5SampleLongerThanTheDatagram",
             [](unsigned i) {
               return Bytes({"00000005 00000001 0a01", Hex16(i), "00000000 00000001 00002710",
                             "00000001 00000001", Hex32(100 + i), "00000000"});
             },
             {},
             1,
             1},
        Case{"Sflow5FlowRecordLongerThanItsSample",
             [](unsigned i) {
               return Bytes({"00000005 00000001 0a01", Hex16(i), "00000000 00000001 00002710",
                             "00000001 00000001 00000030", std::string(56, '0'), "00000001",
                             "00000002", Hex32(100 + i), "00000000 00000000"});
             }},
        // A variable-length name announcing more bytes than its set holds.
        Case{"FieldLongerThanItsData",
             [](unsigned i) {
               return Bytes({kIpfixHeader, Set(2, "0100 0001 0052 FFFF"),
                             Set(256, "FF" + Hex16(40 + i) + "00000000")});
             }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ostrel::decoder::nflow::decode
