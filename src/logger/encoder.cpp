/*
 * Turns the parts of a log line into text appended to the caller's string, as one JSON object or
 * as tab-separated console text. EncodeJson and EncodeConsole fix the order of the parts and share
 * the helpers for time, level, caller and fields, so a change in a helper shows in both formats.
 * Helpers add to `out` without clearing it, and callers supply the separators and most of the
 * quotes around them. The state kept between calls is the per-thread cache in AppendIsoTime.
 */
#include "logger/encoder.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>

#include "utils/jsonescape/jsonescape.h"

namespace ostrel::logger {
namespace {

// `v` must be 0 to 99; anything else would give characters that are not digits.
void Append2(std::string& out, int v) {
  out.push_back(static_cast<char>('0' + v / 10));
  out.push_back(static_cast<char>('0' + v % 10));
}

void AppendInt(std::string& out, int64_t v) {
  // The longest int64_t takes 20 characters, so the conversion cannot run out of room and its
  // error is not checked.
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, res.ptr);
}

void AppendUint(std::string& out, uint64_t v) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, res.ptr);
}

// Year (at least four digits), month and day of `t`, separated by hyphens.
void AppendDate(std::string& out, const std::tm& t) {
  int year = t.tm_year + 1900;
  if (year < 0) {
    out.push_back('-');
    year = -year;
  }
  char buf[16];
  auto res = std::to_chars(buf, buf + sizeof buf, year);
  // Pads short years with zeros: 987 becomes "0987".
  for (ptrdiff_t pad = 4 - (res.ptr - buf); pad > 0; --pad) out.push_back('0');
  out.append(buf, res.ptr);
  out.push_back('-');
  Append2(out, t.tm_mon + 1);
  out.push_back('-');
  Append2(out, t.tm_mday);
}

// The date of `t`, a 'T' and its hours, minutes and seconds with `sep`
// between them.
void AppendDateTime(std::string& out, const std::tm& t, char sep) {
  AppendDate(out, t);
  out.push_back('T');
  Append2(out, t.tm_hour);
  out.push_back(sep);
  Append2(out, t.tm_min);
  out.push_back(sep);
  Append2(out, t.tm_sec);
}

// Splits a time into whole seconds and milliseconds, rounding towards the past
// so that times before 1970 keep a positive fraction.
void Split(TimePoint tp, int64_t& sec, int& millis) {
  // For 1 ms before 1970, `ms` is -1: division gives second 0 and remainder -1, which the
  // correction turns into second -1 and 999 ms.
  int64_t ms = std::chrono::floor<std::chrono::milliseconds>(tp.time_since_epoch()).count();
  sec = ms / 1000;
  int64_t rem = ms % 1000;
  if (rem < 0) {
    rem += 1000;
    --sec;
  }
  millis = static_cast<int>(rem);
}

// `millis` must be 0 to 999, as Split yields; 7 is written ".007".
void AppendMillis(std::string& out, int millis) {
  out.push_back('.');
  out.push_back(static_cast<char>('0' + millis / 100));
  Append2(out, millis % 100);
}

// The length of the valid UTF-8 sequence at the start of `s` (at least one
// byte long), or 0 when it is not valid.
// Appends `value` / 10^digits with the fraction's trailing zeros dropped.
void AppendFraction(std::string& out, uint64_t value, int digits) {
  // 1050 with 3 digits gives whole part 1 and fraction 50, written "1.05". `digits` can be at most
  // 19, beyond which `scale` overflows.
  uint64_t scale = 1;
  for (int i = 0; i < digits; ++i) scale *= 10;
  AppendUint(out, value / scale);
  uint64_t frac = value % scale;
  if (frac == 0) return;
  char buf[20];
  // Filling all `digits` places from the right keeps the fraction's leading zeros: 50 becomes
  // "050" before the trailing zero is dropped.
  for (int i = digits - 1; i >= 0; --i) {
    buf[i] = static_cast<char>('0' + frac % 10);
    frac /= 10;
  }
  int len = digits;
  while (len > 0 && buf[len - 1] == '0') --len;
  out.push_back('.');
  out.append(buf, len);
}

void AppendLevel(std::string& out, const KeySet& keys, Level level) {
  out.append(LevelWord(level, keys.upper_levels));
}

// The type decides which member of `num` is read. A duration holds nanoseconds in `num.i`:
// 1'500'000'000 is written as "1.5s" in quotes or as the number 1.5, depending on the key set.
void AppendFieldValue(std::string& out, const KeySet& keys, const Field& f) {
  switch (f.type) {
    case Field::Type::kStr:
      AppendJsonString(out, f.text);
      break;
    case Field::Type::kInt:
      AppendInt(out, f.num.i);
      break;
    case Field::Type::kUint:
      AppendUint(out, f.num.u);
      break;
    case Field::Type::kBool:
      out.append(f.num.b ? "true" : "false");
      break;
    case Field::Type::kFloat:
      AppendJsonFloat(out, f.num.d);
      break;
    case Field::Type::kDuration:
      if (keys.duration_text) {
        out.push_back('"');
        AppendDurationText(out, f.num.i);
        out.push_back('"');
      } else {
        AppendJsonFloat(out, static_cast<double>(f.num.i) / 1e9);
      }
      break;
  }
}

// Puts a comma before each field, the first included. That continues the object in EncodeJson;
// EncodeConsole has to remove the first one.
void AppendFields(std::string& out, const KeySet& keys, std::span<const Field> fields) {
  for (const Field& f : fields) {
    out.push_back(',');
    AppendJsonString(out, f.key);
    out.push_back(':');
    AppendFieldValue(out, keys, f);
  }
}

void AppendKey(std::string& out, std::string_view key) {
  out.push_back('"');
  out.append(key);  // keys are fixed words that need no escaping
  out.append("\":");
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  utils::jsonescape::AppendQuoted(out, text, utils::jsonescape::Style::kLog);
}

void AppendIsoTime(std::string& out, TimePoint tp) {
  int64_t sec;
  int millis;
  Split(tp, sec, millis);
  // Converting to local time is the costly part of a line; it only changes
  // with the second (zone offsets change on whole seconds too).
  struct Cache {
    int64_t sec = INT64_MIN;
    std::string date_time;  // 2006-01-02T15:04:05
    std::string zone;       // -0700 or Z
  };
  // One cache per thread needs no lock. Its initial INT64_MIN cannot equal a second that Split
  // produces, so the first call fills it.
  thread_local Cache cache;
  if (cache.sec != sec) {
    std::time_t t = static_cast<std::time_t>(sec);
    std::tm tm{};
    localtime_r(&t, &tm);
    cache.date_time.clear();
    AppendDateTime(cache.date_time, tm, ':');
    cache.zone.clear();
    // tm_gmtoff is in seconds east of UTC: -12600 is -210 minutes, written "-0330". The sign goes
    // out before the offset is made positive.
    long offset_min = tm.tm_gmtoff / 60;
    if (offset_min == 0) {
      cache.zone.push_back('Z');
    } else {
      cache.zone.push_back(offset_min < 0 ? '-' : '+');
      if (offset_min < 0) offset_min = -offset_min;
      Append2(cache.zone, static_cast<int>(offset_min / 60 % 100));
      Append2(cache.zone, static_cast<int>(offset_min % 60));
    }
    cache.sec = sec;
  }
  out.append(cache.date_time);
  AppendMillis(out, millis);
  out.append(cache.zone);
}

// Writes UTC with no zone suffix and with hyphens in the time of day, as in
// 2006-01-02T15-04-05.000. It converts on each call and leaves the cache of AppendIsoTime alone.
void AppendBackupTime(std::string& out, TimePoint tp) {
  int64_t sec;
  int millis;
  Split(tp, sec, millis);
  std::time_t t = static_cast<std::time_t>(sec);
  std::tm tm{};
  gmtime_r(&t, &tm);
  AppendDateTime(out, tm, '-');
  AppendMillis(out, millis);
}

void AppendShortCaller(std::string& out, const std::source_location& loc) {
  std::string_view path = loc.file_name();
  size_t last = path.rfind('/');
  // Keeps the last directory and the file name: "/src/logger/encoder.cpp" becomes
  // "logger/encoder.cpp". The test for `last` > 0 keeps `last - 1` from wrapping around when the
  // only slash comes first.
  if (last != std::string_view::npos && last > 0) {
    size_t prev = path.rfind('/', last - 1);
    path.remove_prefix(prev == std::string_view::npos ? 0 : prev + 1);
  }
  out.append(path);
  out.push_back(':');
  AppendUint(out, loc.line());
}

void AppendDurationText(std::string& out, int64_t nanos) {
  if (nanos == 0) {
    out.append("0s");
    return;
  }
  uint64_t u = static_cast<uint64_t>(nanos);
  if (nanos < 0) {
    out.push_back('-');
    u = ~u + 1;  // the magnitude, also for the most negative value
  }
  constexpr uint64_t kSecond = 1'000'000'000;
  // Below one second a single unit is used, chosen by magnitude: 1'500'000 ns is "1.5ms".
  if (u < 1000) {
    AppendUint(out, u);
    out.append("ns");
  } else if (u < 1'000'000) {
    AppendFraction(out, u, 3);
    out.append("\xC2\xB5s");  // µs
  } else if (u < kSecond) {
    AppendFraction(out, u, 6);
    out.append("ms");
  } else {
    // 3661.5 seconds splits into 1 hour, 1 minute and a rest of 1.5 seconds, giving "1h1m1.5s".
    uint64_t hours = u / (3600 * kSecond);
    uint64_t minutes = u / (60 * kSecond) % 60;
    uint64_t rest = u % (60 * kSecond);
    if (hours > 0) {
      AppendUint(out, hours);
      out.push_back('h');
    }
    // Once hours are written, minutes follow even when zero, so one hour is "1h0m0s".
    if (hours > 0 || minutes > 0) {
      AppendUint(out, minutes);
      out.push_back('m');
    }
    AppendFraction(out, rest, 9);
    out.push_back('s');
  }
}

void AppendJsonFloat(std::string& out, double value) {
  // JSON has no literal for NaN or the infinities, so they are written as strings to keep the line
  // parseable.
  if (std::isnan(value)) {
    out.append("\"NaN\"");
  } else if (std::isinf(value)) {
    out.append(value > 0 ? "\"+Inf\"" : "\"-Inf\"");
  } else {
    // The shortest round-trip form of a double takes at most 24 characters, so the buffer
    // suffices.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
  }
}

void EncodeJson(std::string& out, const KeySet& keys, const LineParts& line) {
  out.push_back('{');
  AppendKey(out, keys.level);
  out.push_back('"');
  AppendLevel(out, keys, line.level);
  out.append("\",");
  AppendKey(out, keys.time);
  out.push_back('"');
  AppendIsoTime(out, line.time);
  out.append("\",");
  AppendKey(out, keys.caller);
  out.push_back('"');
  AppendShortCaller(out, *line.caller);  // paths of our sources need no escaping
  out.append("\",");
  AppendKey(out, keys.message);
  AppendJsonString(out, line.message);
  // Field keys are not checked against the fixed ones, so a field named like one of them appears
  // as a second member with the same key.
  AppendFields(out, keys, line.fields);
  if (!line.stack.empty()) {
    out.push_back(',');
    AppendKey(out, keys.stacktrace);
    AppendJsonString(out, line.stack);
  }
  out.append("}\n");
}

// The message and stack are copied as they are, so their line breaks show as such; field keys and
// text values are still JSON-quoted.
void EncodeConsole(std::string& out, const KeySet& keys, const LineParts& line) {
  AppendIsoTime(out, line.time);
  out.push_back('\t');
  AppendLevel(out, keys, line.level);
  out.push_back('\t');
  AppendShortCaller(out, *line.caller);
  out.push_back('\t');
  out.append(line.message);
  // Without fields the braces are left out, and the erase below can count on a comma being there.
  if (!line.fields.empty()) {
    out.append("\t{");
    size_t mark = out.size();
    AppendFields(out, keys, line.fields);
    out.erase(mark, 1);  // the comma before the first field
    out.push_back('}');
  }
  if (!line.stack.empty()) {
    out.push_back('\n');
    out.append(line.stack);
  }
  out.push_back('\n');
}

}  // namespace ostrel::logger
