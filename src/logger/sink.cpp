/*
 * Passes encoded lines to standard output or the logger's replacement writer, or to a rotating
 * file whose write errors go to the logger.
 */
#include "logger/sink.h"

namespace ostrel::logger {

void StdoutSink::Write(const Logger& logger, std::string_view line, TimePoint) {
  if (logger.options().stdout_writer) {
    logger.options().stdout_writer(line);
  } else {
    WriteStdout(line);
  }
}

void FileSink::Write(const Logger& logger, std::string_view line, TimePoint ts) {
  if (auto written = file_.Write(line); !written) logger.ReportWriteError(ts, written.error());
}

}  // namespace ostrel::logger
