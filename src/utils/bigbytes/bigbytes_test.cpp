/*
 * Checks the unsigned and signed readers at their length limits and sign edges.
 */
#include "utils/bigbytes/bigbytes.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "testing/hex.h"

namespace ostrel::utils::bigbytes {
namespace {

using ostrel::testing::Hex;

TEST(BigBytes, ReadsOnlyOneToEightBytes) {
  EXPECT_EQ(BigBytesToUint64(Hex("")), 0u);
  EXPECT_EQ(BigBytesToUint64(Hex("2A")), 42u);
  EXPECT_EQ(BigBytesToUint64(Hex("FF FF FF FF FF FF FF FF")), UINT64_MAX);
  EXPECT_EQ(BigBytesToUint64(Hex("00 00 00 00 00 00 00 00 01")), 0u);
  EXPECT_EQ(BigBytesToInt64(Hex("80 00")), -32768);
  // Seven bytes have no signed width, so the set top bit counts as 2^55 and not as a sign.
  EXPECT_EQ(BigBytesToInt64(Hex("80 00 00 00 00 00 00")), int64_t{0x80000000000000});
}

}  // namespace
}  // namespace ostrel::utils::bigbytes
