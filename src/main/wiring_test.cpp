/*
 * Checks the parts of the wiring that need no socket or task: queue capacities and listen
 * addresses against exact values, and the worker count, which depends on the machine, against its
 * lower bound only.
 */
#include "main/wiring.h"

#include <gtest/gtest.h>

#include <limits>

namespace ostrel::main {
namespace {

TEST(Capacities, FollowTheSettingsOrTheWorkerCount) {
  struct Case {
    int64_t workers, packet_setting, record_setting;
    size_t packets, records;
  };
  // With 8 workers and no settings, 8 × 4096 = 32768 packets and 16 × 32768 = 524288 records. A
  // record setting of 7 replaces the second product and leaves the first alone.
  for (const Case& c : std::vector<Case>{
           {1, 0, 0, 4096, 65536},
           {8, 0, 0, 32768, 524288},
           {8, 100, 0, 100, 1600},
           {8, 0, 7, 32768, 7},
           {2, 5, 9, 5, 9},
       }) {
    server::Conf server;
    server.UDPPacketStreamMaxSize = c.packet_setting;
    conf::Conf queues{c.record_setting};
    const QueueCapacities got = Capacities(c.workers, server, queues);
    EXPECT_EQ(got.packets, c.packets) << c.workers << "/" << c.packet_setting;
    EXPECT_EQ(got.records, c.records) << c.workers << "/" << c.record_setting;
  }
}

TEST(Capacities, SaturateInsteadOfWrapping) {
  server::Conf server;
  // A non-zero setting, so the 4 workers play no part; 16 times it no longer fits in size_t.
  server.UDPPacketStreamMaxSize = std::numeric_limits<int64_t>::max();
  const QueueCapacities got = Capacities(4, server, conf::Conf{});
  EXPECT_EQ(got.records, std::numeric_limits<size_t>::max());
}

TEST(ListenAddress, BracketsIPv6) {
  EXPECT_EQ(ListenAddress("0.0.0.0", 9995), "0.0.0.0:9995");
  EXPECT_EQ(ListenAddress("::", 9995), "[::]:9995");
  EXPECT_EQ(ListenAddress("2001:db8::1", 0), "[2001:db8::1]:0");
}

TEST(WorkerCount, IsAtLeastOne) {
  EXPECT_GE(WorkerCount(), 1);
}

}  // namespace
}  // namespace ostrel::main
