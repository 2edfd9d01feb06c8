#pragma once

// The decoder pool: a fixed number of tasks, each taking one datagram at a
// time from the packet queue, decoding it and queuing its records in order.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/record.h"
#include "server/netpacket.h"
#include "utils/queue/queue.h"

namespace ostrel::decoder {

using RecordQueue = utils::queue::BoundedQueue<nflow::RecordPtr>;

// The decoding entry; replaceable so that the pool can be tested alone.
using DecodeFn = std::function<std::vector<nflow::RecordPtr>(
    std::span<const uint8_t>, const server::UDPAddr&, const nflow::Conf&,
    const nflow::cached::Components&)>;

class Decoder {
 public:
  Decoder(std::shared_ptr<const nflow::Conf> conf, nflow::cached::Components cached,
          std::shared_ptr<server::PacketQueue> inputStream,
          std::shared_ptr<RecordQueue> outputStream, DecodeFn decode);

  // The task body: takes and decodes datagrams until the packet queue is
  // closed.
  void Run();
  // Decodes one datagram and queues its records; false once the record
  // queue is closed.
  bool decodePacket(const server::UDPAddr& address, std::span<const uint8_t> buffer, int64_t count);

 private:
  std::shared_ptr<const nflow::Conf> conf_;
  nflow::cached::Components cached_;
  std::shared_ptr<server::PacketQueue> inputStream_;
  std::shared_ptr<RecordQueue> outputStream_;
  DecodeFn decode_;
};

class Pool {
 public:
  Pool(std::shared_ptr<const nflow::Conf> conf, nflow::cached::Components cached, int64_t size,
       std::shared_ptr<server::PacketQueue> packetStreamIn,
       std::shared_ptr<RecordQueue> recordStreamOut, DecodeFn decode = {});

  // Starts `size` decoder tasks and returns without waiting for them.
  void Run();

 private:
  std::shared_ptr<const nflow::Conf> conf_;
  nflow::cached::Components cached_;
  int64_t size_;
  std::shared_ptr<server::PacketQueue> packetStreamIn_;
  std::shared_ptr<RecordQueue> recordStreamOut_;
  DecodeFn decode_;
};

}  // namespace ostrel::decoder
