#include "decoder/decoder.h"

#include <algorithm>
#include <exception>
#include <string>

#include "decoder/nflow/decode/decode.h"
#include "ipaddr/enrichipaddr/enrichipaddr.h"
#include "logger/logger.h"
#include "utils/tasks/tasks.h"
#include "utils/tasks/waiting.h"

namespace ostrel::decoder {
namespace {

namespace logger = ostrel::logger;

void LogDecodeFailure(const server::UDPAddr& address, std::string_view reason) {
  const std::string exporter = address.String();
  logger::L().Error(
      "decoder: failed to decode packet",
      {logger::Field::Str("code", "decoder/decode-failure"),
       logger::Field::Str("exporter", exporter), logger::Field::Str("reason", reason)});
}

}  // namespace

Decoder::Decoder(std::shared_ptr<const nflow::Conf> conf, nflow::cached::Components cached,
                 std::shared_ptr<server::PacketQueue> inputStream, size_t consumer,
                 std::shared_ptr<RecordQueue> outputStream, DecodeFn decode, record::BatchEncoder encode)
    : conf_(std::move(conf)),
      cached_(std::move(cached)),
      inputStream_(std::move(inputStream)),
      consumer_(consumer),
      outputStream_(std::move(outputStream)),
      decode_(std::move(decode)),
      encode_(std::move(encode)),
      scratch_(std::make_unique<nflow::enrich::Scratch>()) {}

void Decoder::Run() {
  logger::L().Info("ruzu record decoder is running");
  // A datagram whose address lookups wait on a name server holds up what
  // this task took with it: it then takes one datagram at a time, and the
  // queue hands what waits for it to others meanwhile.
  const bool lookups_wait = conf_->EnrichEnable && cached_.EnrichIPaddr != nullptr &&
                            cached_.EnrichIPaddr->Waits();
  const size_t per_take = lookups_wait ? 1 : kMaxDatagramsPerTake;
  utils::tasks::WaitNotice notice([this] { inputStream_->Waiting(consumer_); });
  std::string address_text;
  std::vector<server::NetPacket> packets;
  packets.reserve(per_take);
  while (true) {
    packets.clear();
    // Taking again releases the datagrams taken before, so their exporters
    // may move on to another task only once they are decoded.
    if (!inputStream_->Take(consumer_, packets, per_take)) return;
    for (const server::NetPacket& packet : packets) {
      if (logger::Enabled(logger::Level::kDebug)) {
        address_text.clear();
        packet.Address.AppendTo(address_text);
        logger::L().Debug("received packet", {logger::Field::Str("address", address_text),
                                              logger::Field::Int("n_bytes", packet.NBytes)});
      }
      if (!decodePacket(packet.Address, packet.Buffer, packet.NBytes)) return;
    }
  }
}

bool Decoder::decodePacket(const server::UDPAddr& address, std::span<const uint8_t> buffer,
                           int64_t) {
  // Every record carries the exporter's address and port, so a datagram
  // whose sender is not an IP endpoint cannot be decoded.
  if (address.IP.len != 4 && address.IP.len != 16) {
    const std::string reason = "address " + address.String() + ": not an IP address";
    logger::L().Error("failed to resolve udp address",
                      {logger::Field::Str("code", "decoder/invalid-address"),
                       logger::Field::Str("reason", reason)});
    return true;
  }
  record::RecordBatch records;
  // A fault while decoding one datagram costs that datagram only.
  try {
    records = decode_ ? decode_(buffer, address, *conf_, cached_)
                      : nflow::decode::Decode(buffer, address, *conf_, cached_, *scratch_);
  } catch (const std::exception& error) {
    LogDecodeFailure(address, error.what());
    return true;
  } catch (...) {
    LogDecodeFailure(address, "unknown exception");
    return true;
  }
  if (records.empty()) return true;
  // The datagram's records go in as one batch, in their order.
  record::DecodedBatch batch(std::move(records));
  const size_t count = batch.count;
  // Printed here, while the records are still in this thread's cache, and
  // let go on the thread that built them; but not once the writers fall
  // behind: a record's document takes more memory than the record, and a
  // queue full of them would hold more than one full of records. Once they
  // do, the records wait packed, in a fraction of their memory.
  const size_t backlog = outputStream_->Capacity() / kBacklogShare;
  if (backlog > 0 && outputStream_->RecentWeight() >= backlog) {
    batch.Pack(packer_);
  } else if (encode_ && backlog > 0) {
    encode_(batch);
  }
  return outputStream_->Put(std::move(batch), count);
}

Pool::Pool(std::shared_ptr<const nflow::Conf> conf, nflow::cached::Components cached, int64_t size,
           std::shared_ptr<server::PacketQueue> packetStreamIn,
           std::shared_ptr<RecordQueue> recordStreamOut, DecodeFn decode, record::BatchEncoder encode)
    : conf_(std::move(conf)),
      cached_(std::move(cached)),
      size_(size),
      packetStreamIn_(std::move(packetStreamIn)),
      recordStreamOut_(std::move(recordStreamOut)),
      decode_(std::move(decode)),
      encode_(std::move(encode)) {}

Pool::~Pool() {
  packetStreamIn_->Close();
  recordStreamOut_->Close();
}

void Pool::Run() {
  const size_t size = std::min(static_cast<size_t>(std::max<int64_t>(size_, 0)),
                               packetStreamIn_->Consumers());
  tasks_.reserve(tasks_.size() + size);
  for (size_t i = 0; i < size; ++i) {
    tasks_.push_back(utils::tasks::Start(
        "decoder", [decoder = Decoder(conf_, cached_, packetStreamIn_, i, recordStreamOut_, decode_,
                                      encode_)]() mutable { decoder.Run(); }));
  }
}

}  // namespace ostrel::decoder
