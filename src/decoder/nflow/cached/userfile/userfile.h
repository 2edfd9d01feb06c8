#pragma once

// Reading the user files of record enrichment (the applications file, the
// sample-rate file), which are read once at start and stop it when they
// cannot be read.

#include <expected>
#include <string>

namespace ostrel::decoder::nflow::cached::userfile {

// The whole file at `path`, made absolute against the working directory.
// The error names the step and the file: "open <path>: <reason>", or
// "read <path>: <reason>" (a directory is refused so, as a file that
// cannot be read).
std::expected<std::string, std::string> ReadUserFile(const std::string& path);

}  // namespace ostrel::decoder::nflow::cached::userfile
