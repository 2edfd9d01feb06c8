// The RiskIQ export's cost per record, on one thread.
//
// BM_RiskIQRecord: records per second through one instance, a record at a
// time: filled, encoded, sealed with a fresh nonce and sent to a loopback
// socket that never reads (the kernel drops what does not fit), as
// items_per_second; the argument is the key's length in bytes.
// BM_RiskIQDelivery: the same for deliveries of 1024 records, as the
// writers hand them over, their datagrams sent 64 to a system call.
// BM_RiskIQSealOnly: the same without the send, to tell the system call
// from the work of the export itself.

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <span>
#include <string>

#include "benchsupport.h"
#include "outputs/riskiq/riskiq.h"

namespace {

using namespace ostrel;
using record::IPAddr;
using record::Record;
using record::Text;

// A socket on 127.0.0.1 that nobody reads.
class Sink {
 public:
  Sink() {
    fd_ = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~Sink() { close(fd_); }
  uint16_t port() const { return port_; }

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
};

Record Flow() {
  return Record{{"ruzu.start.timestamp", uint64_t{1600000000000}},
                {"ruzu.end.timestamp", uint64_t{1600000001000}},
                {"ruzu.src.ip.addr", IPAddr::V4(10, 0, 0, 1)},
                {"ruzu.src.nat.ip.addr", IPAddr::V4(93, 184, 216, 34)},
                {"ruzu.dst.ip.addr", IPAddr::V4(8, 8, 8, 8)},
                {"ruzu.in.bytes", uint64_t{1500}},
                {"ruzu.in.packets", uint64_t{10}},
                {"ruzu.src.l4.port.id", uint64_t{51000}},
                {"ruzu.dst.l4.port.id", uint64_t{443}},
                {"tcp.flags.bits", uint64_t{0x12}},
                {"l4.proto.id", uint64_t{6}},
                {"l4.proto.name", Text::Static("TCP")},
                {"ruzu.community.id", Text("1:LQU9qZlK+B5F3KDmev6m5PMibrg=")}};
}

std::unique_ptr<outputs::riskiq::RiskIQ> Instance(int64_t keyBytes, uint16_t port) {
  outputs::riskiq::Conf conf;
  conf.Enable = true;
  conf.CustomerUUID = "0f8fad5b-d9cb-469f-a165-70867728950e";
  conf.CustomerEncryptionKey =
      keyBytes == 16 ? "AAECAwQFBgcICQoLDA0ODw==" : "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
  auto instance = outputs::riskiq::RiskIQ::NewRiskIQ(
      conf, decoder::nflow::Conf{}, "127.0.0.1", port, std::make_shared<outputs::OutputQueue>(0));
  if (!instance || !(*instance)->setUp()) return nullptr;
  return std::move(*instance);
}

// The instance of the key size that `state` names, sending to `sink`; null,
// with the benchmark skipped, when it does not start.
std::unique_ptr<outputs::riskiq::RiskIQ> Started(benchmark::State& state, const Sink& sink) {
  auto instance = Instance(state.range(0), sink.port());
  if (!instance) state.SkipWithError("the instance did not start");
  return instance;
}

void BM_RiskIQRecord(benchmark::State& state) {
  bench::QuietLogs();
  Sink sink;
  auto instance = Started(state, sink);
  if (!instance) return;
  const Record record = Flow();
  for (auto _ : state) instance->handleRecord(record);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RiskIQRecord)->Arg(16)->Arg(32);

void BM_RiskIQDelivery(benchmark::State& state) {
  bench::QuietLogs();
  Sink sink;
  auto instance = Started(state, sink);
  if (!instance) return;
  const record::RecordBatch records(1024, Flow());
  for (auto _ : state) instance->handleRecords(records);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(records.size()));
}
BENCHMARK(BM_RiskIQDelivery)->Arg(16)->Arg(32);

void BM_RiskIQSealOnly(benchmark::State& state) {
  const std::string uuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
  auto sealer = outputs::riskiq::Sealer::New(std::vector<uint8_t>(state.range(0), 7));
  if (!sealer) {
    state.SkipWithError("no sealer");
    return;
  }
  const Record record = Flow();
  outputs::riskiq::RuzuRecord message;
  std::string datagram;
  for (auto _ : state) {
    outputs::riskiq::fillRuzuRecord(record, utils::timeutils::Unit::kMs, message);
    datagram.assign(uuid);
    datagram.resize(uuid.size() + outputs::riskiq::kNonceSize);
    (void)outputs::riskiq::AppendEncoded(message, datagram);
    const size_t end = datagram.size();
    datagram.resize(end + outputs::riskiq::kTagSize);
    const std::span<uint8_t> bytes(reinterpret_cast<uint8_t*>(datagram.data()), datagram.size());
    const size_t head = uuid.size() + outputs::riskiq::kNonceSize;
    auto sealed = sealer->Seal(
        bytes.first(uuid.size()), bytes.subspan(uuid.size(), outputs::riskiq::kNonceSize),
        bytes.subspan(head, end - head), bytes.last(outputs::riskiq::kTagSize));
    benchmark::DoNotOptimize(sealed);
    benchmark::DoNotOptimize(datagram.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RiskIQSealOnly)->Arg(16)->Arg(32);

}  // namespace
