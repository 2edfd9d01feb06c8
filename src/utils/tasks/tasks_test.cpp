#include "utils/tasks/tasks.h"

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace ostrel::utils::tasks {
namespace {

// The address space the process maps now, from /proc/self/statm (pages).
size_t MappedBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0;
  statm >> pages;
  return pages * 4096;
}

// Under a limit that leaves less than the headroom free, a start is refused
// before the thread takes any of it, and what is left stays usable by the
// running tasks.
void StartUnderALimit() {
  rlimit limit{};
  limit.rlim_cur = limit.rlim_max = MappedBytes() + kThreadHeadroom / 2;
  if (::setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(3);
  try {
    auto thread = Start("starter", [] {});
    std::_Exit(4);  // started: the limit left no headroom, yet it ran
  } catch (const std::system_error&) {
  }
  // The room a running task may still need is there.
  auto block = std::make_unique<char[]>(kThreadHeadroom / 4);
  block[0] = 1;
  std::_Exit(block[0] == 1 ? 0 : 5);
}

TEST(TasksDeathTest, StartIsRefusedWhenTheThreadWouldLeaveNoRoom) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a memory limit under AddressSanitizer";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(StartUnderALimit(), ::testing::ExitedWithCode(0), "");
}

TEST(Tasks, StartsWithRoomToSpare) {
  bool ran = false;
  Start("task", [&] { ran = true; }).join();
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace ostrel::utils::tasks
