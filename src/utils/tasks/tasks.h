#pragma once

// Starting the long-running tasks of the pipeline's stages.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

namespace ostrel::utils::tasks {

// The most tasks of a pool whose size a setting chooses (the writers, each
// output's instances, workers and batchers): beyond it more threads only
// cost memory, and a setting far beyond it would exhaust the system's
// threads.
inline constexpr int64_t kMaxPoolSize = 256;

// What happens when the system refuses a thread: main sets it, at start and
// before any task, to a handler that ends the process (a stage short of its
// tasks would stall the pipeline without a word). Without one, as in tests,
// the refusal is thrown on to the caller.
using CannotStartFn = void (*)(std::string_view what, const std::system_error& error);
void OnCannotStart(CannotStartFn handler);

// Hands the refusal to the handler main set, or throws it on.
[[noreturn]] void CannotStart(std::string_view what, const std::system_error& error);

// The address space a new thread must leave free for the tasks already
// running. Under a memory limit the threads' stacks would otherwise take the
// last of it, and the first to notice would be a running task failing an
// allocation, not the start that caused it.
inline constexpr size_t kThreadHeadroom = size_t{64} << 20;

// Refuses the start, as the system would, when less than kThreadHeadroom
// is left beside a new thread's stack.
void CheckHeadroom(std::string_view what);

// Starts `body` on a thread of its own, owned by the caller.
template <typename Body>
std::jthread Start(std::string_view what, Body&& body) {
  CheckHeadroom(what);
  try {
    return std::jthread(std::forward<Body>(body));
  } catch (const std::system_error& error) {
    CannotStart(what, error);
  }
}

}  // namespace ostrel::utils::tasks
