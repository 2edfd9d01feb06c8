#include "outputs/utils/buffers/buffers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrel::outputs::utils::buffers {
namespace {

// A buffer of `room` bytes of its own; 0: an empty string, with none.
std::string OfRoom(size_t room) {
  std::string text;
  if (room == 0) return text;
  text.reserve(room);
  text.append(room / 2, 'x');
  return text;
}

struct KeepCase {
  const char* name;
  size_t max;
  size_t maxCapacity;
  size_t maxBytes;
  std::vector<size_t> given;  // the rooms of the buffers put back, in order
  size_t kept;                // how many Get finds again
};

class Keeps : public ::testing::TestWithParam<KeepCase> {};

TEST_P(Keeps, NoMoreThanItsCountItsLargestAndItsBytes) {
  const KeepCase& c = GetParam();
  BufferPool pool(c.max, c.maxCapacity, c.maxBytes);
  for (size_t room : c.given) pool.Put(OfRoom(room));
  size_t kept = 0;
  size_t bytes = 0;
  while (true) {
    const std::string buffer = pool.Get();
    if (buffer.capacity() <= std::string().capacity()) break;
    EXPECT_TRUE(buffer.empty());
    ++kept;
    bytes += buffer.capacity();
  }
  EXPECT_EQ(kept, c.kept);
  EXPECT_LE(bytes, c.maxBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Pools, Keeps,
    ::testing::Values(
        KeepCase{"NoneWithoutRoomOfItsOwn", 2, 1 << 20, SIZE_MAX, {0, 0, 4096}, 1},
        KeepCase{"UpToItsCount", 2, 1 << 20, SIZE_MAX, {4096, 4096, 4096}, 2},
        KeepCase{"NoneLargerThanItsLargest", 4, 8192, SIZE_MAX, {4096, 65536, 4096}, 2},
        KeepCase{"NoMoreBytesThanItsBound", 8, 1 << 20, 3 * 65536, {65536, 65536, 65536, 65536}, 3},
        KeepCase{"ASmallOneStillFitsWhereALargeDidNot", 8, 1 << 20, 65536 + 8192,
                 {65536, 65536, 4096}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BufferPool, BytesTakenOutMakeRoomForOthers) {
  BufferPool pool(8, 1 << 20, 65536 + 4096);
  pool.Put(OfRoom(65536));
  pool.Put(OfRoom(65536));  // over the bytes: let go
  std::string taken = pool.Get();
  ASSERT_GE(taken.capacity(), 65536u);
  pool.Put(OfRoom(65536));  // fits again now that the first is out
  EXPECT_GE(pool.Get().capacity(), 65536u);
}

}  // namespace
}  // namespace ostrel::outputs::utils::buffers
