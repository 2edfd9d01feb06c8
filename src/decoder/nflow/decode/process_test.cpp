// The collector as a whole: NetRuzu v1, v5, v6 and v7 datagrams sent to it
// over loopback come out on standard output as one JSON record per flow.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "decoder/nflow/decode/testsupport.h"
#include "server/testutil.h"

namespace ostrel::decoder::nflow::decode {
namespace {

using json = nlohmann::json;
using namespace std::chrono_literals;

// The built collector as a child process; its standard output is read line
// by line.
class Collector {
 public:
  // The child gets only the variables in env, nothing inherited from the test's own environment.
  // Its standard output and standard error share one pipe, so log lines and records arrive in a
  // single stream that Records() and Logged() sort out.
  explicit Collector(std::vector<std::string> env) : env_(std::move(env)) {
    std::vector<char*> envp;
    // The pointers refer to the strings held in env_, so env_ must not change before execve has
    // read them; execve also needs the closing null.
    for (std::string& text : env_) envp.push_back(text.data());
    envp.push_back(nullptr);
    std::string binary = OSTREL_BINARY;
    char* argv[] = {binary.data(), nullptr};
    int fds[2];
    // Close-on-exec drops both original pipe ends in the child at execve. The copies made by dup2
    // do not inherit the flag and stay open.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], STDOUT_FILENO);
      dup2(fds[1], STDERR_FILENO);
      execve(argv[0], argv, envp.data());
      // Reached only when execve fails. _exit skips the exit handlers and stdio buffers that fork
      // copied from the test process.
      _exit(127);
    }
    // With the parent's write end still open, the reader would never see end of file and the join
    // in the destructor would hang.
    close(fds[1]);
    reader_ = std::thread([this, fd = fds[0]] { Read(fd); });
  }

  // Gives the child up to 200 waits of 10 ms, about two seconds, to stop on SIGTERM before
  // SIGKILL. The join comes last because Read() returns only once the pipe's write ends are
  // closed.
  ~Collector() {
    kill(pid_, SIGTERM);
    int status = 0;
    for (int i = 0; i < 200 && waitpid(pid_, &status, WNOHANG) == 0; ++i) {
      std::this_thread::sleep_for(10ms);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
    reader_.join();
  }

  // Returns a copy, so callers parse without holding the mutex and the reader can keep appending.
  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

  // Records in the compact format: the one-line objects that are not log
  // lines.
  std::vector<json> Records() {
    std::vector<json> out;
    for (const std::string& line : Lines()) {
      // With exceptions off, a line that is not JSON yields a discarded value, which is not an
      // object and is skipped.
      json parsed = json::parse(line, nullptr, false);
      if (parsed.is_object() && !parsed.contains("level")) out.push_back(std::move(parsed));
    }
    return out;
  }

  bool Logged(std::string_view msg) {
    for (const std::string& line : Lines()) {
      json parsed = json::parse(line, nullptr, false);
      if (parsed.is_object() && parsed.value("msg", "") == msg) return true;
    }
    return false;
  }

  std::string Output() {
    std::string out;
    for (const std::string& line : Lines()) out += line + "\n";
    return out;
  }

 private:
  void Read(int fd) {
    // Keeps an incomplete line between reads, since one read may end mid-line or hold several
    // lines. Text without a closing newline at end of file is not stored.
    std::string pending;
    char buffer[65536];
    while (true) {
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      pending.append(buffer, static_cast<size_t>(n));
      // Locked only after read() returns, so a blocked read never holds up Lines().
      std::lock_guard lock(mutex_);
      for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
        lines_.push_back(pending.substr(0, end));
        pending.erase(0, end + 1);
      }
    }
    close(fd);
  }

  std::vector<std::string> env_;
  pid_t pid_ = -1;
  std::thread reader_;
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

// The 48-byte flow body shared by the v5, v6 and v7 cases; v6 and v7 add four bytes after it. v1
// orders its last fields differently and is spelled out in its own case.
constexpr std::string_view kFlow =
    "0A000001 0A000002 00000000 0003 0004 0000000A 000005DC 00000FA0 00002328 01BB C350"
    "00 12 06 B8 3B41 0000 18 00 0000";

struct FixtureCase {
  std::string name;
  std::string hex;
  std::string version;
  std::vector<uint64_t> sequence;  // empty: the records carry none
  bool sampled;                    // the records carry the v5/v6 sampling keys
};

TEST(Process, FixedLayoutDatagramsPrintOneRecordPerFlow) {
  const std::string flow(kFlow);
  const FixtureCase cases[] = {
      {"v5 with two flows",
       "0005 0002 00002710 5F5E1000 00000000 000003E8 01 02 4064" + flow + flow,
       "5",
       {1000, 1001},
       true},
      {"v1 with one flow",
       "0001 0001 00002710 5F5E1000 00000000"
       "0A000001 0A000002 00000000 0003 0004 0000000A 000005DC 00000FA0 00002328 01BB C350"
       "0000 06 B8 12 00000000000000",
       "1",
       {},
       false},
      {"v6 with two flows",
       "0006 0002 00002710 5F5E1000 00000000 00000007 00 09 8002" + flow + "00000000" + flow +
           "00000000",
       "6",
       {7, 8},
       true},
      {"v7 with one flow",
       "0007 0001 00002710 5F5E1000 00000000 0000002A 00000000" + flow + "C0A80101",
       "7",
       {42},
       false},
  };

  // The checks below match records to flows by position, so they depend on output order; the pool
  // has one writer.
  Collector collector({"NV_RUZU_SERVER_UDP_IP=127.0.0.1", "NV_RUZU_SERVER_UDP_PORT=9995",
                       "NV_RUZU_OUTPUT_STDOUT_ENABLE=true", "NV_RUZU_OUTPUT_STDOUT_FORMAT=json",
                       "NV_RUZU_OUTPUT_WRITER_POOL_SIZE=1"});
  // A datagram sent before the socket is bound would be lost and never resent, so both log lines
  // are awaited first.
  ASSERT_TRUE(server::testutil::Eventually([&] { return collector.Logged("Writer running"); }))
      << collector.Output();
  ASSERT_TRUE(server::testutil::Eventually([&] { return collector.Logged("UDP Server: running"); }))
      << collector.Output();

  server::testutil::LoopbackSocket sender;
  size_t seen = 0;
  for (const FixtureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The v1 case has an empty sequence yet still carries one flow.
    const size_t flows = std::max<size_t>(c.sequence.size(), 1);
    sender.SendTo(9995, testing::Hex(c.hex));
    // Waits for at least the expected count; the exact comparison after the pause catches surplus
    // records.
    ASSERT_TRUE(server::testutil::Eventually([&] {
      return collector.Records().size() >= seen + flows;
    })) << collector.Output();
    std::this_thread::sleep_for(50ms);  // nothing more comes
    const std::vector<json> all = collector.Records();
    ASSERT_EQ(all.size(), seen + flows) << collector.Output();
    for (size_t i = 0; i < flows; ++i) {
      const json& r = all[seen + i];
      SCOPED_TRACE(r.dump());
      // A missing path gives null, so the comparison fails with a readable message instead of at()
      // throwing.
      auto at = [&r](const char* path) {
        const json::json_pointer pointer(path);
        return r.contains(pointer) ? r.at(pointer) : json();
      };
      auto has = [&r](const char* path) { return r.contains(json::json_pointer(path)); };
      EXPECT_EQ(at("/ruzu/export/ip/addr"), "127.0.0.1");
      EXPECT_EQ(at("/ruzu/export/l4/port/id"), sender.port());
      EXPECT_EQ(at("/ruzu/export/type"), "netflow");
      EXPECT_EQ(at("/ruzu/export/version/ver"), c.version);
      EXPECT_EQ(at("/ruzu/src/ip/addr"), "10.0.0.1");
      EXPECT_EQ(at("/ruzu/dst/l4/port/id"), 50000);
      EXPECT_EQ(at("/l4/proto/id"), 6);
      EXPECT_EQ(at("/tcp/flags/tags"), json::array({"SYN", "ACK"}));
      // Export time 0x5F5E1000 is 1,600,000,000 s; less the uptime of 10,000 ms, plus the flow's
      // first-switched 4,000 ms, gives 1,599,999,994,000 ms.
      EXPECT_EQ(at("/ruzu/start/timestamp"), 1'599'999'994'000u);
      EXPECT_FALSE(has("/netflow"));
      EXPECT_FALSE(has("/ruzu/sample"));
      if (c.sequence.empty()) {
        EXPECT_FALSE(has("/ruzu/seq_num"));
      } else {
        // The header's number belongs to the first flow and later ones count up from it: 0x3E8
        // gives 1000, then 1001.
        EXPECT_EQ(at("/ruzu/seq_num"), c.sequence[i]);
      }
      if (c.sampled) {
        EXPECT_TRUE(has("/ruzu/meter/packet_select/algo/name"));
      } else if (c.version == "1") {
        EXPECT_EQ(at("/ruzu/meter/packet_select/interval/packets"), 1);
      } else {
        EXPECT_FALSE(has("/ruzu/meter"));
      }
    }
    // The collector runs through all cases and its records accumulate, so the next case starts
    // after these.
    seen = all.size();
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::decode
