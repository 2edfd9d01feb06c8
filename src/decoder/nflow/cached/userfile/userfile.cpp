/*
 * Loads a whole file into memory with POSIX calls and turns a failure into a text naming the step
 * and the absolute path.
 */
#include "decoder/nflow/cached/userfile/userfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace ostrel::decoder::nflow::cached::userfile {

std::expected<std::string, std::string> ReadUserFile(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return std::unexpected(error.message());
  const std::string name = absolute.string();
  auto failed = [&](std::string_view step, int code) {
    return std::unexpected(std::string(step) + " " + name + ": " + std::strerror(code));
  };
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return failed("open", errno);
  std::string text;
  // Keeps the errno of the failing step, since close below may overwrite errno before the message
  // is built.
  int code = 0;
  struct stat st;
  if (fstat(fd, &st) != 0) {
    code = errno;
  } else if (S_ISDIR(st.st_mode)) {
    code = EISDIR;
  } else {
    char buffer[65536];
    for (;;) {
      const ssize_t n = read(fd, buffer, sizeof buffer);
      // An interrupted read has delivered nothing, so it is repeated; a result of 0 is the end of
      // the file and leaves the loop with code still 0.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) code = errno;
      if (n <= 0) break;
      text.append(buffer, static_cast<size_t>(n));
    }
  }
  close(fd);
  if (code != 0) return failed("read", code);
  return text;
}

}  // namespace ostrel::decoder::nflow::cached::userfile
