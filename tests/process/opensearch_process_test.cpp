// The collector with the OpenSearch output on, against a store on loopback:
// the template goes in with Basic authentication before anything else, then
// the records of a datagram arrive as bulk entries naming their day's index,
// with the same authentication; no password is ever logged.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testing/collector.h"
#include "testing/collector_names.h"
#include "testing/http/bulkstore.h"
#include "testing/http/server.h"
#include "testing/loopback.h"
#include "testing/search_store.h"

namespace ostrel::outputs::opensearch {
namespace {

using namespace ostrel::testing::collector::names;
using ostrel::testing::http::Bulks;
using ostrel::testing::http::Received;
using ostrel::testing::http::Server;

constexpr const char* kPassword = "s3cr3t-process-password";
// "flows:s3cr3t-process-password"
constexpr const char* kBasic = "Basic Zmxvd3M6czNjcjN0LXByb2Nlc3MtcGFzc3dvcmQ=";

TEST(Process, OpenSearchGetsTheTemplateThenTheRecordsInTheirDaysIndex) {
  Server store;
  store.SetHandler(testing::http::AcceptingStore());
  const uint16_t port = ostrel::testing::FreePort();
  Collector collector({{"NV_RUZU_SERVER_UDP_PORT", std::to_string(port)},
                       {"NV_RUZU_LOGGER_LEVEL", "debug"},
                       {"NV_RUZU_OUTPUT_OPENSEARCH_ENABLE", "true"},
                       {"NV_RUZU_OUTPUT_OPENSEARCH_ADDRESSES", store.address()},
                       {"NV_RUZU_OUTPUT_OPENSEARCH_USERNAME", "flows"},
                       {"NV_RUZU_OUTPUT_OPENSEARCH_PASSWORD", kPassword},
                       {"NV_RUZU_OUTPUT_OPENSEARCH_BATCH_DEADLINE", "50"}});
  ASSERT_TRUE(collector.WaitFor({"OpenSearch Output: running"})) << collector.Output();
  LoopbackSocket exporter;
  exporter.SendTo(port, ostrel::testing::kReadmeV5);
  // The sending workers start after five seconds.
  ASSERT_TRUE(Eventually([&] { return !Bulks(store).empty(); }, std::chrono::seconds(20)))
      << collector.Output();

  const auto requests = store.Requests();
  EXPECT_EQ(requests.front().method, "PUT");
  EXPECT_EQ(requests.front().path, "/_index_template/norvane-flow-tessel-1.3");
  for (const Received& r : requests) {
    EXPECT_EQ(r.Header("Authorization"), kBasic) << r.method << " " << r.path;
  }
  ostrel::testing::ExpectTheFlowInItsDaysIndex(Bulks(store).front().body);
  // Not in a line at any level, debug included.
  EXPECT_EQ(collector.LogsAbout(kPassword).size(), 0u);
  for (const std::string& line : collector.Lines()) {
    EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
  }
}

struct StartCase {
  std::string_view name;
  std::map<std::string, std::string> env;
  std::string_view reason;  // part of the panic line's reason
};

class OpenSearchStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(OpenSearchStart, AFailureToBuildEndsTheProcessWithThePanicLine) {
  std::map<std::string, std::string> env = GetParam().env;
  env["NV_RUZU_SERVER_UDP_PORT"] = std::to_string(ostrel::testing::FreePort());
  env["NV_RUZU_OUTPUT_OPENSEARCH_ENABLE"] = "true";
  env["NV_RUZU_OUTPUT_OPENSEARCH_ADDRESSES"] = "127.0.0.1:1";
  env["NV_RUZU_OUTPUT_OPENSEARCH_PASSWORD"] = kPassword;
  Collector collector(env);
  const auto status = collector.WaitExit();
  ASSERT_TRUE(status.has_value()) << collector.Output();
  EXPECT_NE(*status, 0);
  const auto panics = collector.Logged("Outputs: failed to initialize opensearch output");
  ASSERT_EQ(panics.size(), 1u) << collector.Output();
  EXPECT_EQ(panics[0]["level"], "panic");
  EXPECT_EQ(panics[0]["code"], "opensearch/cannot-initialize-output");
  EXPECT_THAT(panics[0]["reason"].get<std::string>(), ::testing::HasSubstr(std::string(GetParam().reason)));
  EXPECT_EQ(collector.LogsAbout(kPassword).size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Process, OpenSearchStart,
    ::testing::Values(
        StartCase{"CAFileWithoutCertificates",
                  {{"NV_RUZU_OUTPUT_OPENSEARCH_TLS_ENABLE", "true"},
                   {"NV_RUZU_OUTPUT_OPENSEARCH_TLS_CA_CERT_FILEPATH", "/etc/os-release"}},
                  "invalid cert.pem file"},
        // A quote in a setting that goes into the template unescaped.
        StartCase{"TemplateNotJSON",
                  {{"NV_RUZU_OUTPUT_OPENSEARCH_INDEX_TEMPLATE_ISM_POLICY", "hot\"warm"}},
                  "parse error"},
        // Asked first whether the template is there, a store that cannot
        // be reached ends the start at once.
        StartCase{"CheckUnanswered",
                  {{"NV_RUZU_OUTPUT_OPENSEARCH_INDEX_TEMPLATE_OVERWRITE", "false"}},
                  "127.0.0.1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel::outputs::opensearch
