#include "utils/tasks/tasks.h"

#include <string>

#include "logger/logger.h"

namespace ostrel::utils::tasks {

void CannotStart(std::string_view what, const std::system_error& error) {
  logger::L().Fatal("exiting ostrel because a task could not be started",
                    {logger::Field::Str("code", "ostrel/cannot-start-task"),
                     logger::Field::Str("task", what),
                     logger::Field::Str("reason", error.what())});
}

}  // namespace ostrel::utils::tasks
