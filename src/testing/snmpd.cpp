/*
 * Runs the system's snmpd as a child process for the lifetime of an object. The constructor makes
 * a temporary directory, picks a port, writes the configuration, spawns the agent and probes it
 * over UDP until it replies. The destructor ends the child first and then removes the directory
 * that held its files.
 */
#include "testing/snmpd.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "testing/loopback.h"

extern char** environ;

namespace ostrel::testing {
namespace {

// A v2c GET of sysDescr.0: the agent answers it (noSuchObject, since it
// serves only the overrides) once it listens.
std::vector<uint8_t> Probe(const std::string& community) {
  // BER by hand: a GetRequest (0xa0) of 25 bytes with request id 1, zero error fields and one
  // binding of 1.3.6.1.2.1.1.1.0 to NULL.
  const std::vector<uint8_t> pdu = {0xa0, 0x19, 0x02, 0x01, 0x01, 0x02, 0x01, 0x00, 0x02,
                                    0x01, 0x00, 0x30, 0x0e, 0x30, 0x0c, 0x06, 0x08, 0x2b,
                                    0x06, 0x01, 0x02, 0x01, 0x01, 0x01, 0x00, 0x05, 0x00};
  std::vector<uint8_t> body = {0x02, 0x01, 0x01, 0x04, static_cast<uint8_t>(community.size())};
  body.insert(body.end(), community.begin(), community.end());
  body.insert(body.end(), pdu.begin(), pdu.end());
  // Lengths are written as single bytes, which BER allows up to 127, so the community may have at
  // most 95 characters. "public" gives a body of 5 + 6 + 27 = 38 bytes.
  std::vector<uint8_t> message = {0x30, static_cast<uint8_t>(body.size())};
  message.insert(message.end(), body.begin(), body.end());
  return message;
}

bool Answers(uint16_t port, const std::string& community) {
  const int fd = socket(AF_INET, SOCK_DGRAM, 0);
  if (fd < 0) return false;
  // Without this 200 ms limit, a probe sent before the agent listens would leave recv blocked.
  timeval wait{0, 200000};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const std::vector<uint8_t> probe = Probe(community);
  sendto(fd, probe.data(), probe.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
  uint8_t reply[1500];
  const ssize_t n = recv(fd, reply, sizeof reply, 0);
  close(fd);
  // Any non-empty reply counts; its content is not looked at.
  return n > 0;
}

}  // namespace

Snmpd::Snmpd(std::string community, const std::vector<Object>& objects) {
  char pattern[] = "/tmp/ostrel-snmpd-XXXXXX";
  if (mkdtemp(pattern) == nullptr) throw std::runtime_error("snmpd: no temporary directory");
  dir_ = pattern;
  port_ = FreePort();
  {
    // The stream closes with this block, so the configuration is flushed before snmpd starts
    // reading it.
    std::ofstream conf(dir_ / "snmpd.conf");
    conf << "agentaddress udp:127.0.0.1:" << port_ << "\n";
    conf << "rocommunity " << community << " 127.0.0.1\n";
    for (const Object& object : objects) {
      conf << "override " << object.oid << " " << object.type << " " << object.value << "\n";
    }
  }
  const std::string conf = (dir_ / "snmpd.conf").string();
  const std::string log = (dir_ / "snmpd.log").string();
  const std::string pid = (dir_ / "snmpd.pid").string();
  const std::string persistent = "SNMP_PERSISTENT_DIR=" + (dir_ / "state").string();
  // Only the modules that answer the overrides and check the community.
  std::vector<std::string> args = {"/usr/sbin/snmpd", "-f", "-C", "-c", conf, "-Lf", log,
                                   "-p", pid, "-I", "override,vacm_conf,snmpv3mibs",
                                   "-M", "/dev/null", "-m", ""};
  // These pointers lead into `args`, which must stay unchanged until the spawn.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::string path = "PATH=/usr/sbin:/usr/bin:/bin";
  char* envp[] = {path.data(), const_cast<char*>(persistent.c_str()), nullptr};
  // With -f the agent stays in the foreground, so `pid_` remains the process to signal and reap.
  if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), envp) != 0) {
    throw std::runtime_error("snmpd: cannot start /usr/sbin/snmpd");
  }
  // Up to 50 probes, each waiting at most 200 ms plus a 100 ms pause: about 15 seconds in all.
  for (int i = 0; i < 50; ++i) {
    if (Answers(port_, community)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  throw std::runtime_error("snmpd: no answer on 127.0.0.1:" + std::to_string(port_));
}

Snmpd::~Snmpd() {
  // kill with -1 would signal every process this one may signal, hence the check.
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    // Waits until the agent is gone, so that it no longer writes into the directory being removed.
    waitpid(pid_, &status, 0);
  }
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

}  // namespace ostrel::testing
