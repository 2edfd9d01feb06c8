#pragma once

// The decoder pool: a fixed number of tasks, each taking the datagrams that
// the packet queue hands it, decoding them one after the other and queuing
// each datagram's records, in order, as one batch.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/enrich/scratch.h"
#include "record/batch.h"
#include "record/packed.h"
#include "record/record.h"
#include "server/netpacket.h"
#include "utils/queue/queue.h"

namespace ostrel::decoder {

// Batches of records; a batch weighs its record count, so the capacity
// counts records.
using RecordQueue = utils::queue::BoundedQueue<record::DecodedBatch>;

// The decoding entry; replaceable so that the pool can be tested alone.
using DecodeFn = std::function<record::RecordBatch(std::span<const uint8_t>, const server::UDPAddr&,
                                                  const nflow::Conf&,
                                                  const nflow::cached::Components&)>;

class Decoder {
 public:
  // `consumer` is this task's place among the packet queue's consumers.
  Decoder(std::shared_ptr<const nflow::Conf> conf, nflow::cached::Components cached,
          std::shared_ptr<server::PacketQueue> inputStream, size_t consumer,
          std::shared_ptr<RecordQueue> outputStream, DecodeFn decode, record::BatchEncoder encode = {});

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
  size_t consumer_;
  std::shared_ptr<RecordQueue> outputStream_;
  DecodeFn decode_;
  record::BatchEncoder encode_;
  record::RecordPacker packer_;
  // What the task's decoding reuses from one datagram to the next.
  std::unique_ptr<nflow::enrich::Scratch> scratch_;
};

// The record queue is backed up from 1 / kBacklogShare full on. Below that
// a datagram is queued as its documents when there is an encoder (a
// document takes more memory than its record); from there on its records
// are queued packed. A steady flow keeps the queue far below it (each
// writer takes up to a thousand records at a time, and an eighth of the
// default size is 65,536), so only a backlog packs, and then seven eighths
// of the queue hold packed records. A queue too small to have a share
// (fewer than 8 records) neither prints nor packs.
inline constexpr size_t kBacklogShare = 8;

// The most datagrams a decoder task takes at once: what one receive call of
// a listener brings, so that a pause's datagrams are one decoder's batch.
inline constexpr size_t kMaxDatagramsPerTake = server::kDatagramsPerReceive;

class Pool {
 public:
  // `size` tasks, at most as many as the packet queue has consumers. With
  // `encode`, each datagram's records are queued as their documents while
  // the record queue has room to spare (see kBacklogShare).
  Pool(std::shared_ptr<const nflow::Conf> conf, nflow::cached::Components cached, int64_t size,
       std::shared_ptr<server::PacketQueue> packetStreamIn,
       std::shared_ptr<RecordQueue> recordStreamOut, DecodeFn decode = {},
       record::BatchEncoder encode = {});
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;
  // Closes both queues and waits for the tasks.
  ~Pool();

  // Starts the decoder tasks and returns without waiting for them. A task
  // that cannot be started ends the process with a fatal line.
  void Run();

 private:
  std::shared_ptr<const nflow::Conf> conf_;
  nflow::cached::Components cached_;
  int64_t size_;
  std::shared_ptr<server::PacketQueue> packetStreamIn_;
  std::shared_ptr<RecordQueue> recordStreamOut_;
  DecodeFn decode_;
  record::BatchEncoder encode_;
  std::vector<std::jthread> tasks_;
};

}  // namespace ostrel::decoder
