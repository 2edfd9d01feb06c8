#include "utils/tasks/tasks.h"

#include <sys/mman.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace ostrel::utils::tasks {
namespace {

std::atomic<CannotStartFn> handler{nullptr};

}  // namespace

void OnCannotStart(CannotStartFn fn) { handler.store(fn); }

void CheckHeadroom(std::string_view what) {
  // A mapping that is never touched costs no memory, only address space,
  // which is what a limit on the process counts.
  void* room = ::mmap(nullptr, kThreadHeadroom, PROT_NONE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (room == MAP_FAILED) {
    CannotStart(what, std::system_error(errno, std::generic_category(),
                                        "no room beside the running tasks for a thread"));
  }
  ::munmap(room, kThreadHeadroom);
}

void CannotStart(std::string_view what, const std::system_error& error) {
  if (const CannotStartFn fn = handler.load()) {
    fn(what, error);
    std::abort();  // not reached: the handler ends the process
  }
  throw error;
}

}  // namespace ostrel::utils::tasks
