/*
 * Implements the field checks as plain predicates and pairs each with its tag. The text rules
 * first ask the field for its text, fail when there is none, pass an empty one, and only then
 * parse it or query the file system; the not-empty rule reverses both of those answers.
 */
#include "conf/validations/validations.h"

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "net/addr.h"

namespace ostrel::conf::validations {
namespace {

using envconf::FieldLevel;

// Runs `stat` on the path; false when the query fails.
bool StatPath(std::string_view path, struct stat* info) {
  // A NUL inside the text would end the C string early, so a shorter path than the one given would
  // be checked.
  if (path.find('\0') != std::string_view::npos) return false;
  return ::stat(std::string(path).c_str(), info) == 0;
}

// The sign is consumed before the digits, so "+5" and "-0" pass, "-1" fails on its value and a
// lone "+" fails as empty.
bool IsPort(std::string_view piece) {
  bool negative = false;
  if (!piece.empty() && (piece[0] == '+' || piece[0] == '-')) {
    negative = piece[0] == '-';
    piece.remove_prefix(1);
  }
  if (piece.empty()) return false;
  uint64_t value = 0;
  for (char c : piece) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
    if (value > 65535) return false;  // also guards against overflow
  }
  return !negative || value == 0;
}

bool IPIfSetFn(const FieldLevel& field) {
  const auto text = field.Text();
  return text && (text->empty() || net::IPAddr::Parse(*text).has_value());
}

bool DirIfSetFn(const FieldLevel& field) {
  const auto text = field.Text();
  if (!text) return false;
  if (text->empty()) return true;
  struct stat info;
  // The query follows symbolic links, so a link to a directory passes.
  return StatPath(*text, &info) && S_ISDIR(info.st_mode);
}

bool FileIfSetFn(const FieldLevel& field) {
  const auto text = field.Text();
  if (!text) return false;
  if (text->empty()) return true;
  struct stat info;
  return StatPath(*text, &info) && !S_ISDIR(info.st_mode);
}

bool MultiPortFn(const FieldLevel& field) {
  const auto text = field.Text();
  if (!text) return false;
  if (text->empty()) return true;
  std::string_view rest = *text;
  while (true) {
    const size_t comma = rest.find(',');
    // Without a comma the piece is all that remains. In "9995," the second round gets an empty
    // piece, which is refused.
    if (!IsPort(rest.substr(0, comma))) return false;
    if (comma == std::string_view::npos) return true;
    rest.remove_prefix(comma + 1);
  }
}

bool NotEmptyFn(const FieldLevel& field) {
  const auto text = field.Text();
  return !text || !text->empty();
}

}  // namespace

const envconf::FieldValidation IPIfSet{"ip_if_set", IPIfSetFn};
const envconf::FieldValidation DirIfSet{"dir_if_set", DirIfSetFn};
const envconf::FieldValidation FileIfSet{"file_if_set", FileIfSetFn};
const envconf::FieldValidation MultiPort{"multi_port", MultiPortFn};
const envconf::FieldValidation NotEmpty{"not_empty", NotEmptyFn};

}  // namespace ostrel::conf::validations
