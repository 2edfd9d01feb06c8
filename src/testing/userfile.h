#pragma once

// For the tests of the user-file readers: a file in a directory of its own
// that the test writes and rewrites, removed with the directory at the end.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace ostrel::testing {

class TestFile {
 public:
  explicit TestFile(std::string_view text, std::string_view name = "file.yml") {
    static std::atomic<int> next{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("ostrel-userfile-" + std::to_string(getpid()) + "-" + std::to_string(next++));
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / name).string();
    Write(text);
  }
  ~TestFile() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  TestFile(const TestFile&) = delete;
  TestFile& operator=(const TestFile&) = delete;

  // Replaces the content in one step, so that a re-read never sees half.
  void Write(std::string_view text) const {
    const std::string staged = path_ + ".new";
    std::ofstream(staged, std::ios::binary | std::ios::trunc) << text;
    std::filesystem::rename(staged, path_);
  }
  const std::string& path() const { return path_; }

 private:
  std::filesystem::path dir_;
  std::string path_;
};

}  // namespace ostrel::testing
