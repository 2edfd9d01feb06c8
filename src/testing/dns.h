#pragma once

// Name servers on loopback for the tests of reverse lookups, all on port
// 53 of an address of 127.0.0.0/8 (port 53 needs root, which the tests
// have; a test skips when the port cannot be had):
//   - Dnsmasq: dnsmasq answering the PTR records the test gives, never
//     forwarding, with every query it receives logged to a file;
//   - SilentServer: a socket that reads queries and drops them.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "testing/loopback.h"
#include "testing/udp_responder.h"

extern char** environ;

namespace ostrel::testing {

// A UDP socket bound to `ip` (one of 127.0.0.0/8) port 53, or -1 with
// errno set.
inline int BindPort53(const std::string& ip) {
  return BoundUdp(ip, 53);
}

class Dnsmasq {
 public:
  // `ptrs`: PTR owner name ("4.4.8.8.in-addr.arpa") and target name.
  Dnsmasq(std::string ip, const std::vector<std::pair<std::string, std::string>>& ptrs)
      : ip_(std::move(ip)) {
    dir_ = std::filesystem::temp_directory_path() /
           ("ostrel-dnsmasq-" + std::to_string(getpid()) + "-" + ip_);
    std::filesystem::create_directories(dir_);
    log_ = (dir_ / "queries.log").string();
    std::vector<std::string> args = {"dnsmasq",         "--keep-in-foreground",
                                     "--no-resolv",     "--no-hosts",
                                     "--no-poll",       "--conf-file=/dev/null",
                                     "--bind-interfaces", "--listen-address=" + ip_,
                                     "--port=53",       "--user=root",
                                     "--pid-file=",     "--cache-size=0",
                                     "--log-queries",   "--log-facility=" + log_};
    for (const auto& [owner, target] : ptrs) args.push_back("--ptr-record=" + owner + "," + target);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const char* binary = "/usr/sbin/dnsmasq";
    if (access(binary, X_OK) != 0) {
      why_ = "dnsmasq is not installed (Debian package dnsmasq-base)";
      return;
    }
    if (posix_spawn(&pid_, binary, nullptr, nullptr, argv.data(), environ) != 0) {
      pid_ = -1;
      why_ = "dnsmasq could not be started";
      return;
    }
    // Ready once it says so in its log; gone at once when it could not bind.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        why_ = "dnsmasq exited at start (port 53 of " + ip_ + " taken, or no root): " + Log();
        return;
      }
      if (Log().find("started") != std::string::npos) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    why_ = "dnsmasq did not start within 10 s";
  }
  ~Dnsmasq() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  Dnsmasq(const Dnsmasq&) = delete;
  Dnsmasq& operator=(const Dnsmasq&) = delete;

  // Empty when it runs; otherwise why the test skips.
  const std::string& why() const { return why_; }
  const std::string& ip() const { return ip_; }
  // Everything it logged: one "query[PTR] <name> from <ip>" line per query.
  std::string Log() const {
    std::ifstream in(log_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::string ip_;
  std::filesystem::path dir_;
  std::string log_;
  pid_t pid_ = -1;
  std::string why_;
};

class SilentServer {
 public:
  explicit SilentServer(std::string ip) : ip_(std::move(ip)) {
    const int fd = BindPort53(ip_);
    if (fd < 0) {
      why_ = "port 53 of " + ip_ + " cannot be bound: " + std::strerror(errno);
      return;
    }
    reader_.emplace(fd, -1, [this](std::span<uint8_t>, const UdpResponder::Reply&) {
      ++received_;
    });
  }

  const std::string& why() const { return why_; }
  const std::string& ip() const { return ip_; }
  int received() const { return received_.load(); }

 private:
  std::string ip_;
  std::string why_;
  std::atomic<int> received_{0};
  std::optional<UdpResponder> reader_;  // stopped before the count goes
};

}  // namespace ostrel::testing
