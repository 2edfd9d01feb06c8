#pragma once

// The services behind the collector's outputs, played on loopback by the
// test kit inside the benchmark process (so that their CPU time is not the
// collector's), each counting the records that reached it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::bench {

class Peer {
 public:
  virtual ~Peer() = default;
  // The collector settings that enable the output against this peer: its
  // address and what a loopback peer needs (a token, the CA of its
  // certificate); every other setting of the output keeps its default.
  virtual std::map<std::string, std::string> Settings() const = 0;
  // Records that reached the peer so far.
  virtual uint64_t Delivered() = 0;
};

// The modes that deliver to a peer, in the order of the outputs.
const std::vector<std::string_view>& PeerModes();
bool IsPeerMode(std::string_view mode);
// The peer of `mode`, listening; throws when it cannot start.
std::unique_ptr<Peer> StartPeer(std::string_view mode);

}  // namespace ostrel::bench
