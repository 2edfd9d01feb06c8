#pragma once

// Captured exporter datagrams, one a file: the files of a folder, and the
// captures grouped by the exporter that sent them, so that each exporter's
// templates are learnt before its data comes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "net/addr.h"

namespace ostrel::testing {

inline std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The regular files of `folder` whose names end in `extension` (every one
// when it is empty), in the order of their paths.
inline std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder,
                                                  std::string_view extension = {}) {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().string().ends_with(extension)) {
      paths.push_back(entry.path());
    }
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The bytes of every file of FilesIn(folder, extension), in that order.
inline std::vector<std::vector<uint8_t>> ReadFilesIn(const std::filesystem::path& folder,
                                                     std::string_view extension = {}) {
  std::vector<std::vector<uint8_t>> out;
  for (const std::filesystem::path& path : FilesIn(folder, extension)) out.push_back(ReadFile(path));
  return out;
}

struct Datagram {
  std::string name;
  std::vector<uint8_t> bytes;
};

// The captures of one exporter, those carrying templates first; each
// exporter sends from an address of its own, so that template ids of
// different exporters do not meet in one cache.
struct Exporter {
  std::string name;
  std::vector<Datagram> datagrams;
  net::UDPAddr sender;
};

// The files of `paths` by exporter: a file's name without its role
// ("_tpl…", "_tpls…", "_opttpl…", "_data…", "_tpldata…") names its exporter.
// Exporters come in the order of their names, the n-th sending from
// `sender(n)`; within one, the files with "tpl" in their names come first,
// then the others, each part in the order of their paths. A datagram is
// named by `name_of` its path.
inline std::vector<Exporter> GroupCaptures(
    const std::vector<std::filesystem::path>& paths,
    const std::function<net::UDPAddr(size_t)>& sender,
    const std::function<std::string(const std::filesystem::path&)>& name_of =
        [](const std::filesystem::path& path) { return path.filename().string(); }) {
  static const std::regex kRole("_(tpl|tpls|opttpl|data|tpldata)[^/]*$");
  std::map<std::string, std::vector<std::filesystem::path>> by_exporter;
  for (const std::filesystem::path& path : paths) {
    by_exporter[std::regex_replace(path.stem().string(), kRole, "")].push_back(path);
  }
  std::vector<Exporter> out;
  for (auto& [name, files] : by_exporter) {
    std::sort(files.begin(), files.end(),
              [](const std::filesystem::path& a, const std::filesystem::path& b) {
                const bool at = a.stem().string().find("tpl") != std::string::npos;
                const bool bt = b.stem().string().find("tpl") != std::string::npos;
                return at != bt ? at : a < b;
              });
    Exporter exporter{name, {}, sender(out.size())};
    for (const std::filesystem::path& path : files) {
      exporter.datagrams.push_back({name_of(path), ReadFile(path)});
    }
    out.push_back(std::move(exporter));
  }
  return out;
}

}  // namespace ostrel::testing
