/*
 * Checks the logger from the outside, by the bytes it writes and the status its process ends with.
 * Most tests build a logger with a fake or default clock and a capturing writer in place of
 * standard output, log, and compare the captured writes; those with a log file use a temporary
 * directory. Whatever needs the real standard output, the process-wide logger or the end of the
 * process runs in a child, so the test process never installs a logger. Tables of cases drive the
 * layout, stack, level, sampling, exit and settings tests.
 */
#include "logger/logger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <cmath>
#include <csignal>
#include <thread>

#include "logger/encoder.h"
#include "testing/logger.h"

// Outside the logger's namespace and with external linkage, so that the frame
// has a name in stack traces and is not taken for one of the logger's own.
namespace stack_probe {
// It must stay a real frame of its own, because StackTrace expects its name on the first line of
// the stack. The temporary vector lives until Log returns, which is as long as the logger needs
// the fields.
[[gnu::noinline]] void LogBoom(const ostrel::logger::Logger& log, ostrel::logger::Level level) {
  log.Log(level, "boom", std::vector{ostrel::logger::Field::Str("code", "x")});
  asm volatile("");  // keeps the call from becoming a jump
}
}  // namespace stack_probe

namespace ostrel::logger {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using namespace ::ostrel::testing;
using namespace std::chrono_literals;

// Sets the local zone for the life of the object.
class ScopedTz {
 public:
  explicit ScopedTz(const char* tz) {
    // Copied into a string, because the setenv below may invalidate the pointer that getenv
    // returned.
    if (const char* old = getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    // Makes the C library read TZ again; changing the variable alone need not affect local-time
    // conversions.
    tzset();
  }
  ~ScopedTz() {
    // An unset TZ and an empty one mean different things to the C library, so the optional keeps
    // them apart and an unset variable is removed again.
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

// The caller text holds only the last directory and the file name, so the line number is the one
// part that varies. It must change if this file is moved or renamed.
std::string ShortCaller(const std::source_location& loc) {
  return "logger/logger_test.cpp:" + std::to_string(loc.line());
}

// 2006-01-02T15:04:05.000 followed by Z or a signed four-digit offset.
bool IsIsoTime(std::string_view ts) {
  const std::string_view form = "dddd-dd-ddTdd:dd:dd.ddd";
  // Asks for at least one byte after the fixed part, which also keeps every index in the loop
  // within `ts`.
  if (ts.size() < form.size() + 1) return false;
  for (size_t i = 0; i < form.size(); ++i) {
    // A 'd' in the form stands for any digit and other characters for themselves. The cast is
    // needed because isdigit is undefined for negative char values.
    if (form[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(ts[i])) : ts[i] != form[i]) {
      return false;
    }
  }
  std::string_view zone = ts.substr(form.size());
  if (zone == "Z") return true;
  // Accepts "+0530" and "-0300" but not "+05:30", which has six characters.
  return zone.size() == 5 && (zone[0] == '+' || zone[0] == '-') &&
         std::all_of(zone.begin() + 1, zone.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
  // Stepping over the inserted text means it isn't searched again, so a replacement that contains
  // `what` can't loop. `what` must not be empty, as an empty text is found at every position.
  for (size_t pos = 0; (pos = text.find(what, pos)) != std::string::npos; pos += with.size()) {
    text.replace(pos, what.size(), with);
  }
  return text;
}

std::shared_ptr<Logger> MustBuild(const Conf& conf, Options options) {
  auto built = NewLogger(conf, std::move(options));
  // The streamed error is evaluated only when the check fails, so a successful result is never
  // asked for its error.
  EXPECT_TRUE(built.has_value()) << built.error();
  return built->logger;
}

// The logger of `conf` with its log file teed in; null when it cannot be
// built.
std::shared_ptr<Logger> WithFileLog(const Conf& conf, Options options) {
  auto built = NewLogger(conf, std::move(options));
  // Returns null because the ASSERT macros can't be used in a function that returns a value; the
  // callers assert on the pointer instead.
  if (!built.has_value()) return nullptr;
  return AddFileLog(built->logger, conf, built->build);
}

// Leaves the other settings at their defaults. FileLogEnable stays false even in the log file
// tests, since neither NewLogger nor AddFileLog reads it: the file is on because AddFileLog is
// called.
Conf ConfOf(std::string level, bool development, std::string encoding) {
  Conf conf;
  conf.Level = std::move(level);
  conf.DevelopmentEnable = development;
  conf.Encoding = std::move(encoding);
  return conf;
}

// ---------------------------------------------------------------------------
// Line layout: keys and their order, level words, time form, caller, fields.

struct LineCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  std::string name;
  Conf conf;
  const char* tz;
  // Every case uses its own instant: the encoder keeps the local time of the
  // last second it formatted.
  TimePoint when;
  Level level;
  std::string msg;
  std::vector<Field> fields;
  std::string want;  // @C@ stands for the caller
};

class LineLayout : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineLayout, WritesTheLine) {
  const LineCase& c = GetParam();
  // Set before the line is logged, because the time is formatted in the local zone at that moment.
  ScopedTz tz(c.tz);
  LogCapture out;
  // The logger keeps a plain pointer to the clock, so the clock is declared first and thus
  // destroyed after it.
  FakeClock clock(c.when);
  auto log = MustBuild(c.conf, {&clock, out.Writer()});
  // Passed on explicitly, so that the expected caller names this very line and not that of the Log
  // call.
  auto loc = std::source_location::current();
  log->Log(c.level, c.msg, c.fields, loc);
  ASSERT_EQ(out.Lines().size(), 1u);
  EXPECT_EQ(out.Lines()[0], ReplaceAll(c.want, "@C@", ShortCaller(loc)));
}

// The levels stay below the one where the mode adds a stack, since a stack would make the text
// unpredictable. POSIX zones count west as positive: "IST-05:30" is ahead of UTC and turns
// 10:20:31 into 15:50:31+0530, while "BRT+03" moves 02:59:59 on 1 January back to 23:59:59 of the
// year before. In the escape case each bad byte is replaced by itself: one for ff, three for the
// encoded surrogate ed a0 80, two for the cut-off e2 82, while c3 a9 is valid and stays é.
INSTANTIATE_TEST_SUITE_P(
    Logger, LineLayout,
    ::testing::Values(
        LineCase{
            "ProductionJsonUtc",
            ConfOf("info", false, "json"),
            "UTC",
            At(2024, 3, 5, 10, 20, 30, 123),
            Level::kInfo,
            "starting",
            {},
            R"({"level":"info","ts":"2024-03-05T10:20:30.123Z","caller":"@C@","msg":"starting"})"
            "\n"},
        LineCase{"ProductionJsonFieldsInOrderEastOfUtc",
                 ConfOf("info", false, "json"),
                 "IST-05:30",
                 At(2024, 3, 5, 10, 20, 31, 7),
                 Level::kWarn,
                 "UDP Server: read failure",
                 {Field::Str("code", "udp-server/read-failure"), Field::Str("reason", "closed"),
                  Field::Int("n_bytes", 1500), Field::Uint("max", UINT64_MAX),
                  Field::Bool("ok", true), Field::Int("neg", INT64_MIN)},
                 R"({"level":"warn","ts":"2024-03-05T15:50:31.007+0530","caller":"@C@",)"
                 R"("msg":"UDP Server: read failure","code":"udp-server/read-failure",)"
                 R"("reason":"closed","n_bytes":1500,"max":18446744073709551615,"ok":true,)"
                 R"("neg":-9223372036854775808})"
                 "\n"},
        LineCase{"ProductionJsonWestOfUtcAcrossTheYear",
                 ConfOf("debug", false, "json"),
                 "BRT+03",
                 At(2000, 1, 1, 2, 59, 59, 999),
                 Level::kDebug,
                 "decoder: datagram",
                 {Field::Str("exporter", "10.0.0.1")},
                 R"({"level":"debug","ts":"1999-12-31T23:59:59.999-0300","caller":"@C@",)"
                 R"("msg":"decoder: datagram","exporter":"10.0.0.1"})"
                 "\n"},
        LineCase{"DevelopmentJsonKeysAndDurationText",
                 ConfOf("debug", true, "json"),
                 "UTC",
                 At(2024, 3, 5, 10, 20, 32, 0),
                 Level::kInfo,
                 "starting",
                 {Field::Duration("took", 1500ms)},
                 R"({"L":"INFO","T":"2024-03-05T10:20:32.000Z","C":"@C@","M":"starting",)"
                 R"("took":"1.5s"})"
                 "\n"},
        LineCase{
            "ProductionDurationInSecondsAndFloats",
            ConfOf("info", false, "json"),
            "UTC",
            At(2024, 3, 5, 10, 20, 33, 0),
            Level::kInfo,
            "monitor",
            {Field::Duration("took", 1500ms), Field::Float("pct", 12.5),
             Field::Float("nan", std::nan(""))},
            R"({"level":"info","ts":"2024-03-05T10:20:33.000Z","caller":"@C@","msg":"monitor",)"
            R"("took":1.5,"pct":12.5,"nan":"NaN"})"
            "\n"},
        LineCase{
            "ProductionConsoleWithFields",
            ConfOf("info", false, "console"),
            "UTC",
            At(2024, 3, 5, 10, 20, 34, 5),
            Level::kInfo,
            "Outputs: running",
            {Field::Str("code", "x"), Field::Int("n", -3)},
            "2024-03-05T10:20:34.005Z\tinfo\t@C@\tOutputs: running\t{\"code\":\"x\",\"n\":-3}\n"},
        LineCase{"ProductionConsoleWithoutFields",
                 ConfOf("info", false, "console"),
                 "UTC",
                 At(2024, 3, 5, 10, 20, 35, 50),
                 Level::kWarn,
                 "starting",
                 {},
                 "2024-03-05T10:20:35.050Z\twarn\t@C@\tstarting\n"},
        LineCase{"DevelopmentConsoleUpperCaseLevel",
                 ConfOf("debug", true, "console"),
                 "UTC",
                 At(2024, 3, 5, 10, 20, 36, 0),
                 Level::kDebug,
                 "starting",
                 {},
                 "2024-03-05T10:20:36.000Z\tDEBUG\t@C@\tstarting\n"},
        LineCase{
            "JsonEscapesAndReplacesBadUtf8",
            ConfOf("info", false, "json"),
            "UTC",
            At(2024, 3, 5, 10, 20, 37, 0),
            Level::kInfo,
            "say \"hi\"\n\\",
            {Field::Str("reason", "a\tb\x01\xff\xc3\xa9\xed\xa0\x80 \xe2\x82")},
            R"({"level":"info","ts":"2024-03-05T10:20:37.000Z","caller":"@C@",)"
            R"("msg":"say \"hi\"\n\\","reason":"a\tb\u0001\ufffdé\ufffd\ufffd\ufffd \ufffd\ufffd"})"
            "\n"}),
    [](const auto& info) { return info.param.name; });

struct DurationCase {
  std::chrono::nanoseconds d;
  std::string want;
};

class DurationText : public ::testing::TestWithParam<DurationCase> {};

// Calls the encoder directly, without a logger, because the text depends on nothing but the count
// of nanoseconds.
TEST_P(DurationText, ReadsLikeAHumanWroteIt) {
  std::string out;
  AppendDurationText(out, GetParam().d.count());
  EXPECT_EQ(out, GetParam().want);
}

// Below one second a single unit is used, with a fraction where needed. From there on the text is
// built of hours, minutes and seconds, and zero parts after the first are kept, as in "1h0m0s".
// 3723500ms is 3600 s, 120 s and 3.5 s, hence "1h2m3.5s". INT64_MIN is there because its magnitude
// doesn't fit in int64_t, so a plain negation would overflow.
INSTANTIATE_TEST_SUITE_P(
    Logger, DurationText,
    ::testing::Values(DurationCase{0ns, "0s"}, DurationCase{999ns, "999ns"},
                      DurationCase{1500ns, "1.5\xC2\xB5s"}, DurationCase{150ms, "150ms"},
                      DurationCase{1001us, "1.001ms"}, DurationCase{2s, "2s"},
                      DurationCase{90s, "1m30s"}, DurationCase{3600s, "1h0m0s"},
                      DurationCase{3723500ms, "1h2m3.5s"}, DurationCase{-1500ms, "-1.5s"},
                      DurationCase{std::chrono::nanoseconds(INT64_MIN),
                                   "-2562047h47m16.854775808s"}));

// ---------------------------------------------------------------------------
// Stack traces: from error in production, from warn in development, last in
// the line, starting at the caller rather than inside the logger.

struct StackCase {
  std::string name;
  bool development;
  std::string encoding;
  Level level;
  // Tells the test both what to expect and when to stop: without a stack there is nothing left to
  // compare.
  bool want_stack;
};

class StackTrace : public ::testing::TestWithParam<StackCase> {};

TEST_P(StackTrace, WrittenFromTheModesLevel) {
  const StackCase& c = GetParam();
  LogCapture out;
  // The empty first option is a null clock, so the system's time is used; this test doesn't look
  // at the timestamp.
  auto log = MustBuild(ConfOf("debug", c.development, c.encoding), {{}, out.Writer()});
  stack_probe::LogBoom(*log, c.level);
  ASSERT_EQ(out.Lines().size(), 1u);
  const std::string line = out.Lines()[0];
  ASSERT_FALSE(line.empty());
  EXPECT_EQ(line.back(), '\n');

  std::string stack;
  if (c.encoding == "json") {
    // Takes in the comma before the key and the quote that opens the value, so the stack starts
    // right at `at + key.size()`.
    const std::string key = c.development ? R"(,"S":")" : R"(,"stacktrace":")";
    size_t at = line.find(key);
    // Compares presence with expectation, so both a missing stack and an unwanted one fail here.
    ASSERT_EQ(at != std::string::npos, c.want_stack) << line;
    if (!c.want_stack) return;
    EXPECT_LT(line.find(R"("code":"x")"), at) << "the stack comes after the fields";
    ASSERT_TRUE(line.ends_with("\"}\n")) << line;
    // Cuts off the closing quote, the brace and the line feed, which are the last 3 bytes.
    stack = line.substr(at + key.size(), line.size() - at - key.size() - 3);
    // Undoes just the two escapes that separate frames, so that the checks below can treat the
    // JSON and console forms alike.
    stack = ReplaceAll(ReplaceAll(stack, "\\n", "\n"), "\\t", "\t");
  } else {
    // The console form writes the stack on lines of its own below the entry. Without one, the
    // first line feed is also the last byte.
    size_t first_end = line.find('\n');
    ASSERT_EQ(first_end != line.size() - 1, c.want_stack) << line;
    if (!c.want_stack) return;
    EXPECT_TRUE(line.substr(0, first_end).ends_with("\tboom\t{\"code\":\"x\"}")) << line;
    stack = line.substr(first_end + 1);
  }
  EXPECT_THAT(stack, Not(StartsWith("ostrel::logger::"))) << stack;
  // The opening parenthesis shows that the name was demangled with its parameters. This needs the
  // symbol to be visible to dladdr, hence LogBoom's external linkage.
  EXPECT_THAT(Lines(stack)[0], StartsWith("stack_probe::LogBoom(")) << stack;
  // The second line of a frame holds the module and offset. They differ from build to build, so
  // only the leading tab is checked.
  EXPECT_THAT(Lines(stack)[1], StartsWith("\t"));
}

// Each mode is tried on both sides of its limit: error against warn or info in production, warn
// against info in development. Panic and fatal can't be used here, as they would end the test
// process.
INSTANTIATE_TEST_SUITE_P(
    Logger, StackTrace,
    ::testing::Values(StackCase{"ProductionError", false, "json", Level::kError, true},
                      StackCase{"ProductionWarn", false, "json", Level::kWarn, false},
                      StackCase{"DevelopmentWarn", true, "json", Level::kWarn, true},
                      StackCase{"DevelopmentInfo", true, "json", Level::kInfo, false},
                      StackCase{"ConsoleError", false, "console", Level::kError, true},
                      StackCase{"ConsoleInfo", false, "console", Level::kInfo, false}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Levels.

struct LevelCase {
  std::string conf_level;
  Level line_level;
  bool written;
};

class LevelFilter : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelFilter, WritesLinesAtOrAboveTheConfiguredLevel) {
  const LevelCase& c = GetParam();
  LogCapture out;
  auto log = MustBuild(ConfOf(c.conf_level, false, "json"), {{}, out.Writer()});
  // Enabled and the write itself must agree, because callers skip building their fields on the
  // word of Enabled.
  EXPECT_EQ(log->Enabled(c.line_level), c.written);
  // Log is called without a guard, so this exercises its own level test and not the one in Debug,
  // Info and the others.
  log->Log(c.line_level, "starting", {});
  EXPECT_EQ(out.Lines().size(), c.written ? 1u : 0u);
}

// Lines at panic or fatal are left out because they end the process whether written or not; Exit
// covers them in a child.
INSTANTIATE_TEST_SUITE_P(Logger, LevelFilter,
                         ::testing::Values(LevelCase{"warn", Level::kInfo, false},
                                           LevelCase{"warn", Level::kWarn, true},
                                           LevelCase{"warn", Level::kError, true},
                                           LevelCase{"info", Level::kDebug, false},
                                           LevelCase{"info", Level::kInfo, true},
                                           LevelCase{"debug", Level::kDebug, true},
                                           LevelCase{"error", Level::kWarn, false},
                                           LevelCase{"fatal", Level::kError, false}));

TEST(Logger, DebugGuardSkipsBuildingFields) {
  LogCapture out;
  auto log = MustBuild(ConfOf("info", false, "json"), {{}, out.Writer()});
  int built = 0;
  // Counts its calls, which shows whether the field was built and not merely whether the line was
  // dropped.
  auto expensive = [&] {
    ++built;
    return std::string("00ff");
  };
  // The guard has to be outside the call. Debug tests the level too, but by then its arguments,
  // and so the field text, have already been evaluated.
  if (log->Enabled(Level::kDebug)) log->Debug("Errored PDU: ", {Field::Str("pdu", expensive())});
  EXPECT_EQ(built, 0);
  EXPECT_TRUE(out.Lines().empty());
}

TEST(NewLogger, RejectsUnknownLevelAndEncoding) {
  auto bad_level = NewLogger(ConfOf("verbose", false, "json"));
  ASSERT_FALSE(bad_level.has_value());
  // The message has to quote the offending word, so that whoever reads it can find the wrong
  // setting. The encoding's error is held to the same.
  EXPECT_THAT(bad_level.error(), HasSubstr("verbose"));
  auto bad_encoding = NewLogger(ConfOf("info", false, "xml"));
  ASSERT_FALSE(bad_encoding.has_value());
  EXPECT_THAT(bad_encoding.error(), HasSubstr("xml"));
}

TEST(NewLogger, BuildDescribesTheMode) {
  auto prod = NewLogger(ConfOf("warn", false, "console"));
  ASSERT_TRUE(prod.has_value());
  EXPECT_EQ(prod->build.level, Level::kWarn);
  EXPECT_FALSE(prod->build.development);
  EXPECT_EQ(prod->build.encoding, "console");
  // Compares addresses on purpose: Log decides by the address of the key set whether two outputs
  // can share one encoded text.
  EXPECT_EQ(prod->build.keys, &ProductionKeys());
  auto dev = NewLogger(ConfOf("debug", true, "json"));
  ASSERT_TRUE(dev.has_value());
  EXPECT_EQ(dev->build.keys, &DevelopmentKeys());
}

// ---------------------------------------------------------------------------
// Sampling of standard output.

struct SampleStep {
  int count;
  Level level;
  std::string msg;
  // Also applies before the first line of a step, so 150 lines with a gap of 5ms run from 5ms to
  // 750ms after the start.
  std::chrono::milliseconds gap;  // clock advance before each line
  std::string kind = {};          // empty: the line is logged without a kind
  bool numbered = false;          // the line's number is appended to its text
};

struct SampleCase {
  std::string name;
  std::vector<SampleStep> steps;
  // Writes expected on standard output alone; the file's count is taken from the steps, as it must
  // hold every line.
  size_t want_stdout;
};

class Sampling : public ::testing::TestWithParam<SampleCase> {};

TEST_P(Sampling, CapsEqualLinesOnStandardOutputOnly) {
  const SampleCase& c = GetParam();
  TempDir dir;
  LogCapture out;
  // Starts on a whole second, so the gaps of a case show directly in which second each line falls.
  FakeClock clock(At(2024, 3, 5, 10, 0, 0));
  Conf conf = ConfOf("debug", false, "json");
  conf.FileLogFilename = dir / "ostrel.log";
  auto log = WithFileLog(conf, {&clock, out.Writer()});
  ASSERT_NE(log, nullptr);
  size_t total = 0;
  for (const SampleStep& step : c.steps) {
    for (int i = 0; i < step.count; ++i) {
      clock.Advance(step.gap);
      // Numbering makes every text different, as a value from a datagram would. The number
      // restarts at 0 with each step.
      const std::string msg = step.numbered ? step.msg + std::to_string(i) : step.msg;
      const std::vector fields{Field::Int("i", i)};
      if (step.kind.empty()) {
        log->Log(step.level, msg, fields);
      } else {
        // The kind's text lies in the case and not in `msg`. The logger tells the two forms apart
        // by that address, not by comparing the texts.
        log->Log(step.level, Kind(step.kind), msg, fields);
      }
      ++total;
    }
  }
  EXPECT_EQ(out.Lines().size(), c.want_stdout);
  // The file output has no sampler, so lines dropped from standard output must still be found
  // here.
  EXPECT_EQ(Lines(ReadFile(conf.FileLogFilename)).size(), total);
}

INSTANTIATE_TEST_SUITE_P(
    Logger, Sampling,
    ::testing::Values(
        SampleCase{"HundredFiftyInOneSecond", {{150, Level::kWarn, "nflow: bad", 5ms}}, 100},
        SampleCase{"TwoHundredthIsWritten", {{200, Level::kWarn, "nflow: bad", 1ms}}, 101},
        SampleCase{
            "EveryHundredthAfterTheFirstHundred", {{350, Level::kWarn, "nflow: bad", 0ms}}, 102},
        SampleCase{"NewWindowAfterOneSecond",
                   {{150, Level::kWarn, "nflow: bad", 0ms},
                    {1, Level::kWarn, "nflow: bad", 1000ms},
                    {149, Level::kWarn, "nflow: bad", 0ms}},
                   200},
        // A second of the clock holds at most one window's lines: 100 lines
        // late in one second and 100 early in the next all pass.
        SampleCase{"WindowsAreSecondsOfTheClock",
                   {{1, Level::kWarn, "nflow: bad", 900ms},
                    {99, Level::kWarn, "nflow: bad", 0ms},
                    {1, Level::kWarn, "nflow: bad", 200ms},
                    {99, Level::kWarn, "nflow: bad", 0ms}},
                   200},
        SampleCase{"WindowStillOpenJustBeforeOneSecond",
                   {{100, Level::kWarn, "nflow: bad", 0ms}, {1, Level::kWarn, "nflow: bad", 999ms}},
                   100},
        SampleCase{
            "MessagesCountApart",
            {{120, Level::kWarn, "nflow: bad", 0ms}, {120, Level::kWarn, "nflow: worse", 0ms}},
            200},
        SampleCase{
            "LevelsCountApart",
            {{120, Level::kWarn, "nflow: bad", 0ms}, {120, Level::kError, "nflow: bad", 0ms}},
            200},
        // Texts that embed a number are all different lines...
        SampleCase{"NumberedTextsWithoutKindEachCountAlone",
                   {{350, Level::kWarn, "nflow: version ", 0ms, "", true}},
                   350},
        // ...unless they share a kind, which counts them as equal lines.
        SampleCase{"NumberedTextsOfOneKindCountTogether",
                   {{350, Level::kWarn, "nflow: version ", 0ms, "nflow: version", true}},
                   102},
        SampleCase{"KindsCountApart",
                   {{120, Level::kWarn, "nflow: version ", 0ms, "nflow: version", true},
                    {120, Level::kWarn, "nflow: length ", 0ms, "nflow: length", true}},
                   200},
        SampleCase{"KindCountsApartFromAnEqualTextWithoutKind",
                   {{120, Level::kWarn, "nflow: bad", 0ms, "nflow: bad kind"},
                    {120, Level::kWarn, "nflow: bad", 0ms}},
                   200},
        SampleCase{"KindLevelsCountApart",
                   {{120, Level::kWarn, "nflow: version ", 0ms, "nflow: version", true},
                    {120, Level::kInfo, "nflow: version ", 0ms, "nflow: version", true}},
                   200},
        SampleCase{"KindWindowEndsAfterOneSecond",
                   {{150, Level::kWarn, "nflow: version ", 0ms, "nflow: version", true},
                    {1, Level::kWarn, "nflow: version ", 1000ms, "nflow: version", true},
                    {149, Level::kWarn, "nflow: version ", 0ms, "nflow: version", true}},
                   200},
        // Lines with a kind share 400 a second; past that, every 100th of
        // each kind.
        SampleCase{"KindsShareABudgetOfFourHundredASecond",
                   {{100, Level::kWarn, "nflow: k0 ", 0ms, "nflow: k0", true},
                    {100, Level::kWarn, "nflow: k1 ", 0ms, "nflow: k1", true},
                    {100, Level::kWarn, "nflow: k2 ", 0ms, "nflow: k2", true},
                    {100, Level::kWarn, "nflow: k3 ", 0ms, "nflow: k3", true},
                    {100, Level::kWarn, "nflow: k4 ", 0ms, "nflow: k4", true},
                    {100, Level::kWarn, "nflow: k5 ", 0ms, "nflow: k5", true}},
                   402},
        SampleCase{"LinesWithoutKindDrawOnNoBudget",
                   {{100, Level::kWarn, "nflow: a", 0ms},
                    {100, Level::kWarn, "nflow: b", 0ms},
                    {100, Level::kWarn, "nflow: c", 0ms},
                    {100, Level::kWarn, "nflow: d", 0ms},
                    {100, Level::kWarn, "nflow: e", 0ms},
                    {100, Level::kWarn, "nflow: f", 0ms}},
                   600},
        SampleCase{"SharedBudgetRenewsEachSecond",
                   {{100, Level::kWarn, "nflow: k0 ", 0ms, "nflow: k0", true},
                    {100, Level::kWarn, "nflow: k1 ", 0ms, "nflow: k1", true},
                    {100, Level::kWarn, "nflow: k2 ", 0ms, "nflow: k2", true},
                    {100, Level::kWarn, "nflow: k3 ", 0ms, "nflow: k3", true},
                    {100, Level::kWarn, "nflow: k4 ", 0ms, "nflow: k4", true},
                    {100, Level::kWarn, "nflow: k9 ", 1000ms, "nflow: k9", true}},
                   501}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// The log file.

TEST(FileLog, TeesEveryLineWithTheSameEncoding) {
  TempDir dir;
  LogCapture out;
  FakeClock clock(At(2024, 3, 5, 11, 0, 0));
  Conf conf = ConfOf("info", true, "console");
  // The directory "sub" doesn't exist yet, so the sink has to create it as well as the file.
  conf.FileLogFilename = dir / "sub/ostrel.log";
  auto log = WithFileLog(conf, {&clock, out.Writer()});
  ASSERT_NE(log, nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir / "sub")) << "created at the first line";
  // Below the configured level, so it must show up neither on standard output nor in the file.
  log->Debug("hidden");
  log->Info("starting", {Field::Str("code", "x")});
  log->Warn("careful");  // carries a stack in development
  // The capture holds one entry per write. The warning is a single entry although its stack spans
  // several lines.
  ASSERT_EQ(out.Lines().size(), 2u);
  // Both outputs have the same form and key set, so the file must match standard output byte for
  // byte, stacks included.
  EXPECT_EQ(ReadFile(conf.FileLogFilename), out.Lines()[0] + out.Lines()[1]);
  EXPECT_THAT(out.Lines()[0], HasSubstr("\tINFO\t"));
}

TEST(FileLog, RotatesAtMaxSizeInMegabytes) {
  TempDir dir;
  LogCapture out;
  FakeClock clock(At(2024, 3, 5, 12, 30, 45, 678));
  Conf conf = ConfOf("info", false, "json");
  conf.FileLogFilename = dir / "ostrel.log";
  conf.FileLogMaxSize = 1;
  auto log = WithFileLog(conf, {&clock, out.Writer()});
  ASSERT_NE(log, nullptr);
  const std::string padding(1000, 'x');
  // With over 1000 bytes a line this passes the limit of 1048576 bytes once but stays well short
  // of twice, so exactly one rotation is expected.
  const int kLines = 1100;  // a little over 1 MiB
  for (int i = 0; i < kLines; ++i) log->Info("filler", {Field::Str("pad", padding)});

  // The clock never moves, so the time in the backup's name is known beforehand. It is in UTC
  // whatever the local zone, which is why this test sets none.
  const std::string backup = "ostrel-2024-03-05T12-30-45.678.log";
  EXPECT_THAT(List(dir.path()), ::testing::ElementsAre(backup, "ostrel.log"));
  auto backup_size = std::filesystem::file_size(dir / backup);
  // The lines are all equally long, having the same time, caller, message and padding, so the
  // average is the size of any one of them.
  auto line_size =
      std::filesystem::file_size(dir / "ostrel.log") / Lines(ReadFile(dir / "ostrel.log")).size();
  EXPECT_LE(backup_size, 1u << 20);
  EXPECT_GT(backup_size + line_size, 1u << 20) << "rotated only when the next line didn't fit";
  // No line may be lost or written twice when the file changes over.
  EXPECT_EQ(Lines(ReadFile(dir / backup)).size() + Lines(ReadFile(dir / "ostrel.log")).size(),
            static_cast<size_t>(kLines));
}

TEST(FileLog, UnwritableDirectoryReportsWriteErrorsAndGoesOn) {
  TempDir dir;
  // A regular file where the directory should be: no process, root included,
  // can create the log file below it.
  std::ofstream(dir / "blocker") << "x";
  LogCapture out;
  FakeClock clock(At(2024, 3, 5, 13, 0, 0, 250));
  // The write error carries a local time, so the zone is fixed for the exact text compared below.
  ScopedTz tz("UTC");
  Conf conf = ConfOf("info", false, "json");
  conf.FileLogFilename = dir / "blocker/logs/ostrel.log";
  auto log = WithFileLog(conf, {&clock, out.Writer()});
  ASSERT_NE(log, nullptr);
  for (int i = 0; i < 3; ++i) log->Info("starting", {Field::Int("i", i)});

  auto writes = out.Lines();
  // Three lines and three errors. Standard output comes first among the outputs, so each line is
  // followed by the error of its file write: lines at 0, 2 and 4, errors at 1, 3 and 5.
  ASSERT_EQ(writes.size(), 6u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_THAT(writes[2 * i], StartsWith(R"({"level":"info")")) << "the line still goes out";
    EXPECT_THAT(writes[2 * i + 1], StartsWith("2024-03-05T13:00:00.250Z write error: "));
    // Part of the path has to appear in the error, so that it tells which file can't be written.
    EXPECT_THAT(writes[2 * i + 1], HasSubstr("blocker"));
    EXPECT_TRUE(writes[2 * i + 1].ends_with("\n"));
  }

  // Once the directory can be made, lines reach the file again.
  std::filesystem::remove(dir / "blocker");
  // The same logger is used again, which shows that earlier failures don't switch the file output
  // off.
  log->Info("recovered");
  EXPECT_THAT(ReadFile(conf.FileLogFilename), HasSubstr("recovered"));
  // Just one more write than before: the line itself, with no error after it.
  EXPECT_EQ(out.Lines().size(), 7u);
}

// ---------------------------------------------------------------------------
// Standard output, the process-wide logger, and the end of the process.

TEST(Stdout, LinesOfManyThreadsDoNotInterleave) {
  const int kThreads = 4, kLines = 200;
  // No writer is passed in here, so lines take the real way through WriteStdout to the descriptor.
  // Doing that in a child lets the test collect everything it wrote.
  auto child = RunChild([&] {
    auto built = NewLogger(ConfOf("info", false, "json"));
    auto log = built->logger;
    const std::string big(20000, 'y');  // far beyond what a pipe writes at once
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        for (int i = 0; i < kLines; ++i) {
          // Distinct messages, so that sampling keeps them all.
          std::string msg = "thread " + std::to_string(t) + " line " + std::to_string(i);
          log->Info(msg, {Field::Str("pad", big)});
        }
      });
    }
    // All threads are done before the record is written, so it's sure to be the last line.
    for (auto& th : threads) th.join();
    // Records of the standard-output output share the same lock.
    WriteStdout("{\"record\":true}\n");
  });
  ASSERT_EQ(child.status, 0);
  auto lines = Lines(child.out);
  // 4 threads of 200 lines and the record make 801.
  ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines + 1));
  const std::string tail = R"(","pad":")" + std::string(20000, 'y') + "\"}";
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Failures print the first 200 characters only, as each line is over 20000 long.
    ASSERT_THAT(line, StartsWith(R"({"level":"info")")) << line.substr(0, 200);
    ASSERT_THAT(line, HasSubstr(R"(,"msg":"thread )")) << line.substr(0, 200);
    ASSERT_TRUE(line.ends_with(tail)) << line.substr(0, 200);
    // The objects are flat and no text in them holds a brace, so a second one can only come from
    // another line.
    ASSERT_EQ(line.find('{', 1), std::string::npos) << "two lines in one";
  }
  EXPECT_EQ(lines.back(), R"({"record":true})");
}

// Texts written together arrive as one text in their order: more of them
// than one writev(2) takes, empty ones among them, and through writes that
// a signal cuts short while the pipe is full, several times within a text
// larger than the pipe holds.
TEST(Stdout, TextsWrittenTogetherArriveWholeInOrder) {
  std::vector<std::string> texts;
  std::string want;
  for (int i = 0; i < 3000; ++i) {
    // Texts 500, 1500 and 2500 get 300000 bytes of padding, and none of them is a multiple of 7,
    // so they aren't among those left empty. The others get up to 1499.
    const size_t size = i % 1000 == 500 ? 300000 : i % 1500;
    // Starting each text with its number makes the comparison notice texts that are swapped,
    // missing or repeated.
    texts.push_back(i % 7 == 0 ? "" : std::to_string(i) + std::string(size, 'p') + "\n");
    want += texts.back();
  }
  auto child = RunChild([&] {
    // Without SA_RESTART, a writev that waits on the full pipe returns what
    // it wrote so far when the timer rings.
    struct sigaction ring {};
    // Does nothing, but has to be there: by default SIGALRM ends the process, while a handled
    // signal merely interrupts the write.
    ring.sa_handler = [](int) {};
    sigaction(SIGALRM, &ring, nullptr);
    // Rings every 100 microseconds, first after the same time, so that a long write is interrupted
    // again and again.
    itimerval every{{0, 100}, {0, 100}};
    setitimer(ITIMER_REAL, &every, nullptr);
    // Only views of the texts are handed over; the strings stay in place in `texts` until the
    // write is done.
    const std::vector<std::string_view> pieces(texts.begin(), texts.end());
    WriteStdout(pieces);
    // A zeroed timer value switches the timer off, so no more signals arrive while the child
    // finishes.
    itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
  });
  ASSERT_EQ(child.status, 0);
  ASSERT_EQ(child.out.size(), want.size());
  // Compares with == inside EXPECT_TRUE, so a mismatch doesn't print two texts of over two million
  // characters. The sizes are checked first and give a more useful message.
  EXPECT_TRUE(child.out == want);
}

TEST(Install, MakesTheLoggerProcessWide) {
  // In a child: an installed logger stays for the life of the process.
  auto child = RunChild([] {
    auto log = NewLogger(ConfOf("warn", false, "json"))->logger;
    Install(log);
    // Each check has its own exit status, so the status seen by the parent tells which one failed.
    // _exit leaves the child at once, without running exit handlers.
    if (&L() != log.get()) _exit(10);
    // The free function reads a separate copy of the level, which starts at info. Refusing info
    // here shows that Install has updated it.
    if (Enabled(Level::kInfo) || !Enabled(Level::kWarn)) _exit(11);
    L().Info("hidden");
    L().Warn("shown");
  });
  EXPECT_EQ(child.status, 0);
  // Only the warning may arrive; the info line before it is below the installed level.
  ASSERT_EQ(Lines(child.out).size(), 1u) << child.out;
  EXPECT_THAT(child.out, HasSubstr(R"("msg":"shown")"));
}

struct ExitCase {
  std::string name;
  std::string conf_level;
  Level level;
  int want_status;
  // Only a part, since the time and the stack can't be known beforehand.
  std::string want_out;  // a part of the line; empty: nothing written
};

class Exit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(Exit, EndsTheProcessAfterTheLine) {
  const ExitCase& c = GetParam();
  TempDir dir;
  Conf conf = ConfOf(c.conf_level, false, "json");
  conf.FileLogFilename = dir / "ostrel.log";
  // Panic and Fatal never return, so they have to run in a process that may end.
  auto child = RunChild([&] {
    auto built = NewLogger(conf);
    auto log = AddFileLog(built->logger, conf, built->build);
    if (c.level == Level::kPanic) {
      // Doesn't return, so Fatal below is reached only in the cases for that level.
      log->Panic("failed to run udp server", {Field::Str("code", "ostrel/udpserver-run-failure")});
    }
    log->Fatal("exiting ostrel because of invalid configuration",
               {Field::Str("code", "config/invalid"), Field::Str("reason", "bad")});
  });
  EXPECT_EQ(child.status, c.want_status);
  if (c.want_out.empty()) {
    EXPECT_EQ(child.out, "");
    // The file is created by its first line, so its absence shows that nothing was written to it
    // at all.
    EXPECT_FALSE(std::filesystem::exists(conf.FileLogFilename));
  } else {
    EXPECT_THAT(child.out, HasSubstr(c.want_out));
    // Lines must be in the file before the process ends, because _Exit runs no destructors that
    // could still flush them.
    EXPECT_EQ(ReadFile(conf.FileLogFilename), child.out) << "the file has the line too";
  }
}

// In the last case the configured level is fatal, so the panic line is filtered out, yet the
// process still ends with status 2.
INSTANTIATE_TEST_SUITE_P(
    Logger, Exit,
    ::testing::Values(ExitCase{"PanicExitsWithTwo", "info", Level::kPanic, 2,
                               R"("level":"panic",)"},
                      ExitCase{"FatalExitsWithOne", "info", Level::kFatal, 1,
                               R"("msg":"exiting ostrel because of invalid configuration",)"
                               R"("code":"config/invalid","reason":"bad")"},
                      ExitCase{"PanicBelowTheLevelStillAborts", "fatal", Level::kPanic, 2, ""}),
    [](const auto& info) { return info.param.name; });

// Relies on no test calling Install in the parent: a child would then start with that logger and
// not with the fixed one.
TEST(Bootstrap, WritesJsonLinesBeforeALoggerIsInstalled) {
  auto child = RunChild([] {
    L().Debug("hidden");
    L().Fatal("exiting ostrel because logger failed to initialize",
              {Field::Str("code", "logger/init-error"), Field::Str("reason", "no")});
  });
  EXPECT_EQ(child.status, 1);
  const std::string stack_key = R"(,"stacktrace":")";
  size_t at = child.out.find(stack_key);
  // Bootstrap uses the production keys, where lines from error up carry a stack, so a fatal line
  // must have one.
  ASSERT_NE(at, std::string::npos) << child.out;
  // The part before the stack can be checked closely; the stack itself depends on the build.
  const std::string head = child.out.substr(0, at);
  const std::string ts_key = R"({"level":"fatal","ts":")";
  ASSERT_THAT(head, StartsWith(ts_key));
  const size_t ts_end = head.find('"', ts_key.size());
  ASSERT_NE(ts_end, std::string::npos);
  // The fixed logger runs on the system's clock, so only the form of the time can be checked, not
  // its value.
  EXPECT_TRUE(IsIsoTime(head.substr(ts_key.size(), ts_end - ts_key.size()))) << head;
  EXPECT_THAT(head.substr(ts_end), StartsWith(R"(","caller":"logger/logger_test.cpp:)"));
  EXPECT_TRUE(head.ends_with(R"(","msg":"exiting ostrel because logger failed to initialize",)"
                             R"("code":"logger/init-error","reason":"no")"))
      << head;
  EXPECT_TRUE(child.out.ends_with("\"}\n")) << child.out;
  // Line feeds within the stack are escaped in JSON, so the one that ends the line must be the
  // only one.
  EXPECT_EQ(child.out.find('\n'), child.out.size() - 1) << "one line";
}

// ---------------------------------------------------------------------------
// Settings.

struct ConfCase {
  std::string name;
  std::map<std::string, std::string> env;
  // Left empty in the cases that expect an error. The test returns before calling it there, as
  // calling an empty std::function throws.
  std::function<void(const Conf&)> check;  // when the load succeeds
  std::string want_error;                  // empty: the load succeeds
};

class LoadConf : public ::testing::TestWithParam<ConfCase> {};

// Every logger setting, in the order of the variables.
struct Settings {
  // The cases fill this by position, so a new setting has to go in at the same place here and in
  // their lists.
  std::string level;
  bool development;
  std::string encoding;
  bool file_log;
  std::string filename;
  int64_t max_size;
  int64_t max_age;
  int64_t max_backups;
  bool compress;
};

void ExpectSettings(const Conf& c, const Settings& want) {
  EXPECT_EQ(c.Level, want.level);
  EXPECT_EQ(c.DevelopmentEnable, want.development);
  EXPECT_EQ(c.Encoding, want.encoding);
  EXPECT_EQ(c.FileLogEnable, want.file_log);
  EXPECT_EQ(c.FileLogFilename, want.filename);
  EXPECT_EQ(c.FileLogMaxSize, want.max_size);
  EXPECT_EQ(c.FileLogMaxAge, want.max_age);
  EXPECT_EQ(c.FileLogMaxBackups, want.max_backups);
  EXPECT_EQ(c.FileLogCompress, want.compress);
}

TEST_P(LoadConf, ReadsTheLoggerVariables) {
  const ConfCase& c = GetParam();
  // The variables come from the case's map and not from the process, so the environment of the
  // test run has no influence.
  auto conf = NewConf(envconf::MapLookup(c.env));
  if (!c.want_error.empty()) {
    ASSERT_FALSE(conf.has_value());
    // The whole text is compared, not a part, so the wording, the order and the line feed between
    // two errors are fixed as well.
    EXPECT_EQ(conf.error(), c.want_error);
    return;
  }
  ASSERT_TRUE(conf.has_value()) << conf.error();
  c.check(*conf);
}

// Numbers may be given in hexadecimal, so "0x10" loads as 16, and "T", "true" and "1" all count as
// true. An empty file name is accepted while the log file is off and rejected once it is on. A
// value that can't be converted has its own message, different from that of a value that is
// readable but not allowed, such as a size of 0. Two bad fields are both reported, one per line,
// in field order.
INSTANTIATE_TEST_SUITE_P(
    Logger, LoadConf,
    ::testing::Values(
        ConfCase{"Defaults",
                 {},
                 [](const Conf& c) {
                   ExpectSettings(c, {"info", false, "json", false,
                                      "/var/log/norvane/ostrel/ostrel.log", 100, 0, 4, false});
                 },
                 ""},
        ConfCase{
            "EverythingSet",
            {{"NV_RUZU_LOGGER_LEVEL", "debug"},
             {"NV_RUZU_LOGGER_DEVELOPMENT_ENABLE", "T"},
             {"NV_RUZU_LOGGER_ENCODING", "console"},
             {"NV_RUZU_LOGGER_FILE_LOG_ENABLE", "true"},
             {"NV_RUZU_LOGGER_FILE_LOG_FILENAME", "/tmp/x.log"},
             {"NV_RUZU_LOGGER_FILE_LOG_MAX_SIZE", "0x10"},
             {"NV_RUZU_LOGGER_FILE_LOG_MAX_AGE", "7"},
             {"NV_RUZU_LOGGER_FILE_LOG_MAX_BACKUPS", "0"},
             {"NV_RUZU_LOGGER_FILE_LOG_COMPRESS", "1"}},
            [](const Conf& c) {
              ExpectSettings(c, {"debug", true, "console", true, "/tmp/x.log", 16, 7, 0, true});
            },
            ""},
        ConfCase{"EmptyFilenameWhileFileLogIsOff",
                 {{"NV_RUZU_LOGGER_FILE_LOG_FILENAME", ""}},
                 [](const Conf& c) { EXPECT_EQ(c.FileLogFilename, ""); },
                 ""},
        ConfCase{"UnknownLevel",
                 {{"NV_RUZU_LOGGER_LEVEL", "verbose"}},
                 {},
                 "Key: 'Conf.Level' Error:Field validation for 'Level' failed on the 'oneof' tag"},
        ConfCase{"EmptyLevel",
                 {{"NV_RUZU_LOGGER_LEVEL", ""}},
                 {},
                 "Key: 'Conf.Level' Error:Field validation for 'Level' failed on the 'required' "
                 "tag"},
        ConfCase{"UnknownEncoding",
                 {{"NV_RUZU_LOGGER_ENCODING", "xml"}},
                 {},
                 "Key: 'Conf.Encoding' Error:Field validation for 'Encoding' failed on the "
                 "'oneof' tag"},
        ConfCase{
            "FileLogWithoutFilename",
            {{"NV_RUZU_LOGGER_FILE_LOG_ENABLE", "true"}, {"NV_RUZU_LOGGER_FILE_LOG_FILENAME", ""}},
            {},
            "Key: 'Conf.FileLogFilename' Error:Field validation for 'FileLogFilename' "
            "failed on the 'required_if' tag"},
        ConfCase{"MaxSizeZero",
                 {{"NV_RUZU_LOGGER_FILE_LOG_MAX_SIZE", "0"}},
                 {},
                 "Key: 'Conf.FileLogMaxSize' Error:Field validation for 'FileLogMaxSize' failed "
                 "on the 'min' tag"},
        ConfCase{"MaxSizeNotANumber",
                 {{"NV_RUZU_LOGGER_FILE_LOG_MAX_SIZE", "big"}},
                 {},
                 "invalid value -  config field: \"FileLogMaxSize\", env var: "
                 "\"NV_RUZU_LOGGER_FILE_LOG_MAX_SIZE\", valid value type: \"int64\""},
        ConfCase{"TwoBadFieldsInFieldOrder",
                 {{"NV_RUZU_LOGGER_LEVEL", "verbose"}, {"NV_RUZU_LOGGER_ENCODING", "xml"}},
                 {},
                 "Key: 'Conf.Level' Error:Field validation for 'Level' failed on the 'oneof' "
                 "tag\nKey: 'Conf.Encoding' Error:Field validation for 'Encoding' failed on the "
                 "'oneof' tag"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ostrel::logger
