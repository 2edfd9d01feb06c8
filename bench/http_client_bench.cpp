// The HTTP client every output posts through: one request after another
// to a loopback server that answers at once, as the Splunk output's
// batches go (a body of 9,500 bytes, an Authorization header).
//
// BM_ClientPost/tls:0 and /tls:1: requests per second of real time; the
// counter client_us_per_request is the CPU time of the sending thread
// alone per request (the server's threads left out). BM_ClientPost2000 is
// the TLS case for exactly 2,000 requests, for instruction counts under
// callgrind (--separate-threads=yes; the main thread is the client).
// BM_ClientPostAhead/tls:N/ahead:K: K requests written at once ahead of
// their answers (SendAhead), as a worker of one server sends the batches
// that wait; the counter is the same, per request.

#include <benchmark/benchmark.h>
#include <time.h>

#include <memory>
#include <string>
#include <vector>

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

// A loopback server that answers as the event collector does, over TLS
// when the benchmark's first argument is 1, and a client of it; none when
// the benchmark was skipped for want of one.
struct Loopback {
  explicit Loopback(benchmark::State& state) : Loopback(state, state.range(0) != 0) {}
  Loopback(benchmark::State& state, bool tls)
      : server({.tls = tls, .requireClientCert = false, .keep = false, .wholeBodies = true}),
        url(std::string(tls ? "https" : "http") + "://" + server.address() + "/services/collector") {
    server.SetReplyBody(R"({"text":"Success","code":0})");
    auto builder = utils::http::TransportBuilder::New(
        tls, false, tls ? testing::http::Certificates().serverCert : "", "", "", "");
    auto transport = builder->Build();
    if (!transport) {
      state.SkipWithError(transport.error().c_str());
      return;
    }
    client = std::make_unique<utils::http::CurlClient>(std::move(*transport));
  }

  utils::http::Request Post() const {
    auto request = utils::http::NewRequest("POST", url, body);
    request->AddHeader("Authorization", "Splunk token");
    return std::move(*request);
  }

  testing::http::Server server;
  const std::string url;
  const std::shared_ptr<const std::string> body = std::make_shared<const std::string>(9500, 'x');
  std::unique_ptr<utils::http::CurlClient> client;
};

void Report(benchmark::State& state, double cpu, int64_t requests) {
  state.SetItemsProcessed(requests);
  state.counters["client_us_per_request"] = cpu * 1e6 / static_cast<double>(std::max<int64_t>(requests, 1));
}

void BM_ClientPost(benchmark::State& state) {
  bench::QuietLogs();
  Loopback peer(state);
  if (!peer.client) return;
  double cpu = 0;
  int64_t requests = 0;
  for (auto _ : state) {
    const double started = ThreadCPUSeconds();
    const utils::http::Request request = peer.Post();
    auto response = peer.client->Do(request);
    cpu += ThreadCPUSeconds() - started;
    if (!response || response->status != 200) {
      state.SkipWithError("the request failed");
      return;
    }
    ++requests;
  }
  Report(state, cpu, requests);
}

void BM_ClientPostAhead(benchmark::State& state) {
  bench::QuietLogs();
  Loopback peer(state);
  if (!peer.client) return;
  std::vector<utils::http::Request> group(static_cast<size_t>(state.range(1)));
  std::vector<const utils::http::Request*> written;
  double cpu = 0;
  int64_t requests = 0;
  for (auto _ : state) {
    const double started = ThreadCPUSeconds();
    written.clear();
    for (utils::http::Request& request : group) {
      request = peer.Post();
      written.push_back(&request);
    }
    peer.client->SendAhead(written);
    for (const utils::http::Request& request : group) {
      auto response = peer.client->Do(request);
      if (!response || response->status != 200) {
        state.SkipWithError("the request failed");
        return;
      }
    }
    cpu += ThreadCPUSeconds() - started;
    requests += static_cast<int64_t>(group.size());
  }
  Report(state, cpu, requests);
}

BENCHMARK(BM_ClientPost)->ArgName("tls")->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(BM_ClientPostAhead)->ArgNames({"tls", "ahead"})->Args({1, 5})->Args({0, 5})->UseRealTime();
BENCHMARK(BM_ClientPost)->Name("BM_ClientPost2000")->Arg(1)->Iterations(2000);

}  // namespace
