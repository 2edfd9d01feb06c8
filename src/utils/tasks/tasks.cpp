#include "utils/tasks/tasks.h"

#include <atomic>
#include <cstdlib>

namespace ostrel::utils::tasks {
namespace {

std::atomic<CannotStartFn> handler{nullptr};

}  // namespace

void OnCannotStart(CannotStartFn fn) { handler.store(fn); }

void CannotStart(std::string_view what, const std::system_error& error) {
  if (const CannotStartFn fn = handler.load()) {
    fn(what, error);
    std::abort();  // not reached: the handler ends the process
  }
  throw error;
}

}  // namespace ostrel::utils::tasks
