/*
 * Runs the template manager against a local HTTP server whose answers are scripted, and reads back
 * what the server received. The table of cases fixes the order of requests, the returned error,
 * the waits and the log messages for each mix of overwriting, check status and upload failures.
 * Separate tests cover an address where nothing listens, credentials written into the address, and
 * TLS. Waits go to a fake clock that records them, so the tests can compare their number and
 * length.
 */
#include "outputs/search/templatemanager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "outputs/utils/httproundrobin/httproundrobin.h"
#include "testing/http/names.h"
#include "testing/http/server.h"
#include "testing/fake_clock.h"
#include "testing/log_capture.h"

namespace ostrel::outputs::search {
namespace {

using namespace ostrel::testing::http::names;

// kBasic below encodes the user name together with this password, so the two constants must change
// together.
constexpr const char* kPassword = "s3cr3t-template-password";
// "admin:s3cr3t-template-password"
constexpr const char* kBasic = "Basic YWRtaW46czNjcjN0LXRlbXBsYXRlLXBhc3N3b3Jk";

// A store whose template endpoint answers the existence check with
// `getStatus` and the first `failPuts` uploads with `putFailStatus`.
class TemplateStore {
 public:
  // The handler captures this and reads the fields at each request, so a test may set them after
  // construction, and the store must stay where it was built. The fields are atomic because the
  // handler may run on another thread than the test.
  explicit TemplateStore(Server::Options options = {}) : server(options) {
    server.SetHandler([this](const Received& r) -> std::optional<Reply> {
      if (r.method == "GET") return Reply{getStatus, "{}"};
      // The count drops at each upload and never at a check. With failPuts at 2 the uploads see 2,
      // 1 and 0, so two are refused and the third is taken.
      if (failPuts-- > 0) return Reply{putFailStatus, R"({"error":"mapper_parsing_exception"})"};
      return Reply{200, R"({"acknowledged":true})"};
    });
  }
  Server server;
  std::atomic<int> getStatus = 404;
  std::atomic<int> failPuts = 0;
  std::atomic<int> putFailStatus = 400;
};

// One scripted exchange: the first fields set up the manager and the store, the want fields hold
// what must come of it.
struct Case {
  std::string_view name;
  bool overwrite;
  int getStatus;
  int failPuts;
  int putFailStatus;
  std::vector<std::string> wantMethods;
  std::string_view wantError;  // empty: success; else how the error starts
  size_t wantWaits;
  std::vector<std::string> wantLog;  // the manager's messages, in order
};

class InsertIndexTemplate : public ::testing::TestWithParam<Case> {};

// Order matters here: the store is scripted before the call, and requests, waits and messages are
// read only after it has returned.
TEST_P(InsertIndexTemplate, ChecksUploadsAndRetriesAsAsked) {
  const Case& c = GetParam();
  TemplateStore store;
  store.getStatus = c.getStatus;
  store.failPuts = c.failPuts;
  store.putFailStatus = c.putFailStatus;
  auto capture = std::make_shared<LogCapture>();
  auto log = LogCapture::LoggerTo(capture);
  FakeClock clock{FakeClock::Passing{}};
  // The first call returns a builder and the second pair of parentheses runs it, which gives
  // either a client or an error.
  auto client = utils::httproundrobin::CreateBuildHTTPClient({})();
  ASSERT_TRUE(client.has_value());
  const auto manager = TemplateManager::NewTemplateManager("OpenSearch", *client, log.get(), clock);
  const auto document = std::make_shared<const std::string>(R"({"index_patterns":["norvane-flow-tessel-1.3-*"]})");
  const std::optional<std::string> error = manager.InsertIndexTemplate({
      .Address = store.server.address(),
      .IndexTemplate = document,
      .TLSEnable = false,
      .ShouldOverwrite = c.overwrite,
      .Username = "admin",
      .Password = kPassword,
      .ECSEnable = false,
      .IndexTemplateVersion = "1.3",
  });
  if (c.wantError.empty()) {
    // The text after << is evaluated only when the expectation fails, that is when error holds a
    // value, so the dereference is never made on an empty optional.
    EXPECT_FALSE(error.has_value()) << *error;
  } else {
    ASSERT_TRUE(error.has_value());
    EXPECT_THAT(*error, StartsWith(std::string(c.wantError)));
  }
  // Path and credentials are checked on every request, so a check and an upload that named
  // different templates would fail here.
  std::vector<std::string> methods;
  for (const Received& r : store.server.Requests()) {
    methods.push_back(r.method);
    EXPECT_EQ(r.path, "/_index_template/norvane-flow-tessel-1.3");
    EXPECT_EQ(r.Header("Authorization"), kBasic);
    if (r.method == "PUT") {
      EXPECT_EQ(r.Header("Content-Type"), "application/json");
      EXPECT_EQ(r.body, *document);  // every try sends all of it
    }
  }
  EXPECT_EQ(methods, c.wantMethods);
  // Compares the length of the waits as well as their number: a wantWaits of 2 expects exactly two
  // waits of five seconds.
  EXPECT_EQ(clock.Waits(), std::vector<std::chrono::nanoseconds>(c.wantWaits, std::chrono::seconds(5)));
  std::vector<std::string> messages;
  for (const auto& line : capture->Take()) {
    messages.push_back(line.msg);
    // The manager logs only at info level and without fields. A refused upload leaves no message
    // of its own and shows only in the returned error.
    EXPECT_EQ(line.level, "info");
    EXPECT_TRUE(line.fields.empty()) << line.fields.dump();
  }
  EXPECT_EQ(messages, c.wantLog);
}

// The pattern repeated n times in a row: Times(25, {"PUT"}) is a list of 25 "PUT" entries.
std::vector<std::string> Times(size_t n, std::vector<std::string> pattern) {
  std::vector<std::string> out;
  for (size_t i = 0; i < n; ++i) out.insert(out.end(), pattern.begin(), pattern.end());
  return out;
}

// The overwriting cases still script the check with 200, so a check made by mistake would show up
// as a GET in the methods. In the retry case with a 503, one failed upload gives GET, PUT, a wait,
// GET, PUT, and the "creating" message appears once per round. The 100 scripted failures outlast
// the 25 attempts, so that case can only end by running out of them.
INSTANTIATE_TEST_SUITE_P(
    TemplateManager, InsertIndexTemplate,
    ::testing::Values(
        Case{"OverwriteUploadsWithoutAsking", true, 200, 0, 400, {"PUT"}, "", 0, {}},
        Case{"PresentAndKept", false, 200, 0, 400, {"GET"}, "", 0,
             {"OpenSearch: index template: norvane-flow-tessel-1.3 already exists"}},
        Case{"AbsentIsCreated", false, 404, 0, 400, {"GET", "PUT"}, "", 0,
             {"OpenSearch: creating index template: norvane-flow-tessel-1.3"}},
        Case{"CheckRefusedEndsAtOnce", false, 401, 0, 400, {"GET"},
             "status code 401 is not expected when checking if index template exists", 0, {}},
        // A refused upload is a failure: the template is not in place.
        Case{"UploadRefusedTwiceThenTaken", true, 200, 2, 400, {"PUT", "PUT", "PUT"}, "", 2, {}},
        Case{"EveryCheckRunsAgainBeforeARetriedUpload", false, 404, 1, 503,
             {"GET", "PUT", "GET", "PUT"}, "", 1,
             {"OpenSearch: creating index template: norvane-flow-tessel-1.3",
              "OpenSearch: creating index template: norvane-flow-tessel-1.3"}},
        Case{"TwentyFiveRefusalsEndTheCall", true, 200, 100, 400, Times(25, {"PUT"}),
             "max attempts exceeded for creating an index template due to - status code 400 is "
             "not between 200 and 299 - {\"error\":\"mapper_parsing_exception\"}",
             25, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same dead address ends in two ways: uploads are tried until the attempts run out, while a
// failed existence check returns at once.
TEST(TemplateManager, AnUnreachableStoreIsTriedTwentyFiveTimesOnlyWhenOverwriting) {
  auto client = utils::httproundrobin::CreateBuildHTTPClient({})();
  ASSERT_TRUE(client.has_value());
  auto capture = std::make_shared<LogCapture>();
  auto log = LogCapture::LoggerTo(capture);
  InsertIndexTemplateParams params{
      .Address = "127.0.0.1:1",  // nothing listens there
      .IndexTemplate = std::make_shared<const std::string>("{}"),
      .ShouldOverwrite = true,
      .Username = "admin",
      .Password = kPassword,
      .IndexTemplateVersion = "1.3",
  };
  FakeClock clock{FakeClock::Passing{}};
  auto manager = TemplateManager::NewTemplateManager("OpenSearch", *client, log.get(), clock);
  auto error = manager.InsertIndexTemplate(params);
  ASSERT_TRUE(error.has_value());
  EXPECT_THAT(*error, StartsWith("max attempts exceeded for creating an index template due to - "));
  // The text must go on after the prefix, which shows that the cause of the last failure was
  // appended.
  EXPECT_GT(error->size(), std::string_view("max attempts exceeded for creating an index template due to - ").size());
  // One wait for each failed attempt, including the 25th, after which no upload follows.
  EXPECT_EQ(clock.Waits().size(), 25u);

  params.ShouldOverwrite = false;
  // The manager keeps the address of its clock, so the second run gets a new manager on a new
  // clock, whose list of waits starts empty.
  FakeClock other{FakeClock::Passing{}};
  manager = TemplateManager::NewTemplateManager("OpenSearch", *client, log.get(), other);
  error = manager.InsertIndexTemplate(params);
  ASSERT_TRUE(error.has_value());
  EXPECT_THAT(*error, ::testing::Not(HasSubstr("max attempts")));
  EXPECT_TRUE(other.Waits().empty());
  // Covers both runs: overwriting logs nothing before an upload, and the failed check returns
  // before the "creating" message.
  EXPECT_TRUE(capture->Take().empty());
}

// The password sits in the URL itself here, not in the Password field. Whichever step fails, the
// error that InsertIndexTemplate passes on must not quote it.
TEST(TemplateManager, CredentialsInTheAddressStayOutOfTheError) {
  auto client = utils::httproundrobin::CreateBuildHTTPClient({})();
  ASSERT_TRUE(client.has_value());
  FakeClock clock{FakeClock::Passing{}};
  auto manager = TemplateManager::NewTemplateManager("OpenSearch", *client, nullptr, clock);
  auto error = manager.InsertIndexTemplate({
      .Address = std::string("admin:") + kPassword + "@127.0.0.1:1",
      .IndexTemplate = std::make_shared<const std::string>("{}"),
      .ShouldOverwrite = false,
      .IndexTemplateVersion = "1.3",
  });
  ASSERT_TRUE(error.has_value());
  EXPECT_THAT(*error, ::testing::Not(HasSubstr(kPassword)));
}

TEST(TemplateManager, WithTLSBothRequestsGoOverHTTPSWithTheCredentials) {
  TemplateStore store({.tls = true});
  auto client = utils::httproundrobin::CreateBuildHTTPClient(
      {.TLSEnable = true, .TLSCACertFilepath = testing::http::Certificates().serverCert})();
  ASSERT_TRUE(client.has_value()) << client.error();
  FakeClock clock{FakeClock::Passing{}};
  auto manager = TemplateManager::NewTemplateManager("OpenSearch", *client, nullptr, clock);
  auto error = manager.InsertIndexTemplate({
      .Address = store.server.address(),
      .IndexTemplate = std::make_shared<const std::string>("{}"),
      .TLSEnable = true,
      .ShouldOverwrite = false,
      .Username = "admin",
      .Password = kPassword,
      .ECSEnable = true,
      .IndexTemplateVersion = "1.7-1.3",
  });
  EXPECT_FALSE(error.has_value()) << *error;
  const auto requests = store.server.Requests();
  // The store's defaults answer the check with 404 and the upload with 200, so one GET and one PUT
  // are expected. Without this count the loop below would also pass on an empty list.
  ASSERT_EQ(requests.size(), 2u);
  for (const Received& r : requests) {
    // With ECSEnable the name holds "ecs" where the other tests see "tessel".
    EXPECT_EQ(r.path, "/_index_template/norvane-flow-ecs-1.7-1.3");
    EXPECT_EQ(r.Header("Authorization"), kBasic);
  }
}

}  // namespace
}  // namespace ostrel::outputs::search
