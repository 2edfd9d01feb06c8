// The collector as a process with the RiskIQ downloads on, served by a
// loopback HTTP server: the flows' public addresses get their routed
// block, AS label and threat lists, and the key never reaches the log.

#include <signal.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "proto/enrichment.pb.h"
#include "testing/collector.h"
#include "testing/collector_names.h"
#include "testing/hex.h"
#include "testing/http/server.h"
#include "testing/loopback.h"
#include "testing/riskiq/api.h"
#include "testing/riskiq/receiver.h"
#include "utils/base64/base64.h"

namespace ostrel::ipaddr::riskiq {
namespace {

using namespace ostrel::testing::collector::names;

// The same value is handed to the collector, expected inside the Authorization header and searched
// for in the output, so the three uses must stay in step.
constexpr std::string_view kApiKey = "k3y-n0t-f0r-l0gs";

// A NetRuzu v5 flow from 45.33.10.7 to 45.33.10.1.
const std::vector<uint8_t> kPublicFlow =
    Hex("0005000100002710500000000000000000000000010200002d210a072d210a0100000000000300"
        "040000000a000005dc00000fa00000232801bbc350001206000000000018000000");

TEST(Process, DownloadedTablesEnrichTheFlowsAddresses) {
  riskiq_protobuf::AutonomousSystems systems;
  auto* wide = systems.add_autonomous_systems();
  wide->set_asn(64500);
  wide->set_organization("Example Net");
  wide->add_cidrs("45.33.0.0/16");
  auto* narrow = systems.add_autonomous_systems();
  narrow->set_asn(64501);
  narrow->set_organization("Narrow Net");
  narrow->add_cidrs("45.33.10.0/24");
  riskiq_protobuf::Blocklists lists;
  auto* list = lists.add_blocklists();
  list->set_name("Alpha");
  list->set_threat_type("botnet");
  list->add_entries()->set_cidr("45.33.10.7");

  testing::http::Server api;
  // The handler captures the two messages by reference, so they must be declared before the server
  // and outlive it.
  api.SetHandler([&](const testing::http::Received& request)
                       -> std::optional<testing::http::Reply> {
    if (request.path == "/as") return testing::http::Reply{200, testing::riskiq::Body(systems)};
    if (request.path == "/threats") {
      return testing::http::Reply{200, testing::riskiq::Body(lists)};
    }
    return testing::http::Reply{404, "{}"};
  });
  testing::riskiq::Receiver receiver;
  const std::string base = "http://" + api.address();
  // Debug level widens what the key search at the end covers, since more log lines reach the
  // captured output.
  Env env{{"NV_RUZU_SERVER_UDP_IP", "127.0.0.1"},
          {"NV_RUZU_SERVER_UDP_PORT", std::to_string(ostrel::testing::FreePort())},
          {"NV_RUZU_LOGGER_LEVEL", "debug"},
          {"NV_RUZU_OUTPUT_STDOUT_ENABLE", "true"},
          {"NV_RUZU_OUTPUT_STDOUT_FORMAT", "json"},
          {"NV_RUZU_OUTPUT_RISKIQ_ENABLE", "true"},
          {"NV_RUZU_OUTPUT_RISKIQ_HOST", "127.0.0.1"},
          {"NV_RUZU_OUTPUT_RISKIQ_PORT", std::to_string(receiver.port())},
          {"NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_UUID", "0f8fad5b-d9cb-469f-a165-70867728950e"},
          {"NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_ENCRYPTION_KEY",
           "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="},
          {"NV_RUZU_DECODER_ENRICH_RISKIQ_ASN_ENABLE", "true"},
          {"NV_RUZU_DECODER_ENRICH_RISKIQ_ASN_ENDPOINT", base + "/as"},
          {"NV_RUZU_DECODER_ENRICH_RISKIQ_THREAT_ENABLE", "true"},
          {"NV_RUZU_DECODER_ENRICH_RISKIQ_THREAT_ENDPOINT", base + "/threats"},
          {"NV_RUZU_DECODER_ENRICH_RISKIQ_API_USER", "collector"},
          {"NV_RUZU_DECODER_ENRICH_RISKIQ_API_KEY", std::string(kApiKey)}};
  Collector collector(env);
  // Both tables must be loaded before the flow is sent, or its record could be written without the
  // enrichment checked below.
  ASSERT_TRUE(collector.WaitFor({"RiskIQ ASNs: DB successfully populated"})) << collector.Output();
  ASSERT_TRUE(collector.WaitFor({"RiskIQ Threats: DB successfully populated"}))
      << collector.Output();
  // UDP does not resend, so a datagram sent before the server listens would be lost and the wait
  // for a record would fail.
  ASSERT_TRUE(collector.WaitFor({"UDP Server: running"})) << collector.Output();

  LoopbackSocket exporter;
  exporter.SendTo(collector.port(), kPublicFlow);
  ASSERT_TRUE(collector.WaitForRecords(1)) << collector.Output();
  // The record is held by value because the dst and src references below point into it.
  const json record = collector.Records().at(0);
  const json& dst = record["ruzu"]["dst"];
  EXPECT_EQ(dst["ip"]["routed_block"], "45.33.10.0/24") << record.dump();
  // The label joins the organization with the AS number in parentheses, here from the /24 entry.
  EXPECT_EQ(dst["as"]["label"], "Narrow Net (64501)") << record.dump();
  // An address on no list gets no sec object at all, rather than an empty one.
  EXPECT_FALSE(dst.contains("sec")) << record.dump();
  const json& src = record["ruzu"]["src"];
  // The feed name comes from the list's name and the threat name from its threat_type, both as
  // arrays.
  EXPECT_EQ(src["sec"]["threat"]["feed"]["name"], json::array({"Alpha"})) << record.dump();
  EXPECT_EQ(src["sec"]["threat"]["name"], json::array({"botnet"})) << record.dump();

  const auto requests = api.Requests();
  // One request per table is expected, so a retry or a repeated download fails here.
  ASSERT_EQ(requests.size(), 2u);
  for (const auto& request : requests) {
    EXPECT_EQ(request.Header("authorization"),
              "Basic " + ostrel::utils::base64::EncodeBase64("collector:" + std::string(kApiKey)));
  }
  EXPECT_THAT(collector.Output(), ::testing::Not(::testing::HasSubstr(kApiKey)));
  collector.Signal(SIGTERM);
  // Exit code 0 shows that the collector handles SIGTERM and ends normally instead of being killed
  // by it.
  EXPECT_EQ(collector.WaitExit(), 0);
}

}  // namespace
}  // namespace ostrel::ipaddr::riskiq
