#pragma once

// How main ends the process when an output cannot start: the failure's line
// at level panic, which exits with status 2.

#include <cstdlib>
#include <vector>

#include "logger/logger.h"
#include "outputs/utils/delivery/output.h"

namespace ostrel::main {

[[noreturn]] inline void PanicWith(const outputs::StartFailure& failure,
                                   const logger::Logger& log) {
  std::vector<logger::Field> fields;
  fields.reserve(failure.fields.size());
  for (const auto& [key, value] : failure.fields) fields.push_back(logger::Field::Str(key, value));
  log.Log(logger::Level::kPanic, failure.message, fields, failure.where);
  std::abort();  // not reached: a panic line ends the process
}

}  // namespace ostrel::main
