// The HTTP client every output posts through: one request after another
// to a loopback server that answers at once, as the Splunk output's
// batches go (a body of 9,500 bytes, an Authorization header).
//
// BM_ClientPost/tls:0 and /tls:1: requests per second of real time; the
// counter client_us_per_request is the CPU time of the sending thread
// alone per request (the server's threads left out). BM_ClientPost2000 is
// the TLS case for exactly 2,000 requests, for instruction counts under
// callgrind (--separate-threads=yes; the main thread is the client).

#include <benchmark/benchmark.h>
#include <time.h>

#include <memory>
#include <string>

#include "benchsupport.h"
#include "testing/http/server.h"
#include "utils/http/client.h"
#include "utils/http/transport.h"

namespace {

using namespace ostrel;

double ThreadCPUSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void BM_ClientPost(benchmark::State& state) {
  bench::QuietLogs();
  const bool tls = state.range(0) != 0;
  testing::http::Server server({.tls = tls, .requireClientCert = false, .keep = false, .wholeBodies = true});
  server.SetReplyBody(R"({"text":"Success","code":0})");
  auto builder = utils::http::TransportBuilder::New(
      tls, false, tls ? testing::http::Certificates().serverCert : "", "", "", "");
  auto transport = builder->Build();
  if (!transport) {
    state.SkipWithError(transport.error().c_str());
    return;
  }
  utils::http::CurlClient client(std::move(*transport));
  const auto body = std::make_shared<const std::string>(9500, 'x');
  const std::string url =
      std::string(tls ? "https" : "http") + "://" + server.address() + "/services/collector";
  double cpu = 0;
  int64_t requests = 0;
  for (auto _ : state) {
    const double started = ThreadCPUSeconds();
    auto request = utils::http::NewRequest("POST", url, body);
    request->AddHeader("Authorization", "Splunk token");
    auto response = client.Do(*request);
    cpu += ThreadCPUSeconds() - started;
    if (!response || response->status != 200) {
      state.SkipWithError("the request failed");
      return;
    }
    ++requests;
  }
  state.SetItemsProcessed(requests);
  state.counters["client_us_per_request"] = cpu * 1e6 / static_cast<double>(std::max<int64_t>(requests, 1));
}

BENCHMARK(BM_ClientPost)->ArgName("tls")->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(BM_ClientPost)->Name("BM_ClientPost2000")->Arg(1)->Iterations(2000);

}  // namespace
