// The heap a decoded record holds: the figure the record queue's size is
// planned with. Every allocation of this test binary is counted.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <new>
#include <utility>
#include <vector>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/decode/decode.h"

namespace {

std::atomic<int64_t> live_bytes{0};

// Each block carries its size in front, so that every delete can count it.
constexpr size_t kHeader = alignof(std::max_align_t);

void* Allocate(size_t n) {
  void* block = std::malloc(n + kHeader);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<size_t*>(block) = n;
  live_bytes.fetch_add(static_cast<int64_t>(n), std::memory_order_relaxed);
  return static_cast<char*>(block) + kHeader;
}

void Release(void* p) noexcept {
  if (p == nullptr) return;
  char* block = static_cast<char*>(p) - kHeader;
  live_bytes.fetch_sub(static_cast<int64_t>(*reinterpret_cast<size_t*>(block)),
                       std::memory_order_relaxed);
  std::free(block);
}

}  // namespace

void* operator new(size_t n) {
  return Allocate(n);
}
void* operator new[](size_t n) {
  return Allocate(n);
}
void* operator new(size_t n, const std::nothrow_t&) noexcept {
  try {
    return Allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept {
  try {
    return Allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept {
  Release(p);
}
void operator delete[](void* p) noexcept {
  Release(p);
}
void operator delete(void* p, size_t) noexcept {
  Release(p);
}
void operator delete[](void* p, size_t) noexcept {
  Release(p);
}

namespace ostrel::decoder::nflow::decode {
namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v >> 16);
  Put16(out, v & 0xffff);
}

// A router's v9 datagram: the header, optionally the template of nine
// fields (addresses, ports, protocol, bytes, packets, first and last
// switched), then `flows` flows of 29 bytes.
std::vector<uint8_t> V9(bool with_template, int flows) {
  constexpr std::pair<uint16_t, uint16_t> kFields[] = {{8, 4}, {12, 4}, {7, 2},  {11, 2}, {4, 1},
                                                       {1, 4}, {2, 4},  {22, 4}, {21, 4}};
  std::vector<uint8_t> out;
  Put16(out, 9);
  Put16(out, static_cast<uint32_t>(flows + (with_template ? 1 : 0)));
  Put32(out, 3'600'000);
  Put32(out, 1'700'000'000);
  Put32(out, 1);
  Put32(out, 1);
  if (with_template) {
    Put16(out, 0);
    Put16(out, 4 + 4 + 4 * std::size(kFields));
    Put16(out, 256);
    Put16(out, std::size(kFields));
    for (auto [type, length] : kFields) {
      Put16(out, type);
      Put16(out, length);
    }
  }
  if (flows == 0) return out;
  const size_t size = 4 + 29 * static_cast<size_t>(flows);
  const size_t padding = (4 - size % 4) % 4;
  Put16(out, 256);
  Put16(out, static_cast<uint32_t>(size + padding));
  for (int i = 0; i < flows; ++i) {
    const auto n = static_cast<uint8_t>(i);
    out.insert(out.end(), {10, 0, 0, n, 10, 200, 1, n});
    Put16(out, 1024 + i);
    Put16(out, i % 2 == 0 ? 443 : 53);
    out.push_back(i % 5 == 0 ? 17 : 6);
    Put32(out, 1500 + i);
    Put32(out, 3);
    Put32(out, 3'570'000 + i);
    Put32(out, 3'599'000 + i);
  }
  out.insert(out.end(), padding, 0);
  return out;
}

// What a queued record costs, everything included: its place in the batch,
// its own entries and its share of the datagram's base. The record queue
// holds 16 records per queued datagram by default; about 650 bytes a record
// keeps both full queues of 8 processors within 400 MB.
TEST(RecordMemory, AV9RecordHoldsLittleMoreThanItsOwnKeys) {
  const net::UDPAddr sender{IPAddr::V4(192, 0, 2, 10), 2055, ""};
  // What decoding and translation keep; the keys enrichment adds come on
  // top.
  Conf conf;
  conf.EnrichEnable = false;
  const cached::Components components;
  ASSERT_TRUE(Decode(V9(true, 0), sender, conf, components).empty());
  // The first records teach the layout how many keys to reserve.
  ASSERT_EQ(Decode(V9(false, 40), sender, conf, components).size(), 40u);

  const int64_t before = live_bytes.load();
  RecordBatch batch = Decode(V9(false, 40), sender, conf, components);
  const int64_t held = live_bytes.load() - before;
  ASSERT_EQ(batch.size(), 40u);
  const int64_t per_record = held / static_cast<int64_t>(batch.size());
  std::cout << "heap per record: " << per_record << " bytes (" << batch[0].size() << " keys, "
            << batch[0].OwnSize() << " of them its own; sizeof Record " << sizeof(Record)
            << ", Entry " << sizeof(Record::Entry) << ", Value " << sizeof(Value) << ")\n";
  EXPECT_LE(per_record, 650);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::decode
