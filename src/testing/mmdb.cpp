/*
 * Builds a MaxMind DB image in memory and writes it to disk for tests. Write first turns each
 * network's prefix into a path through a binary tree, one level per bit, and leaves the network's
 * index at the path's end. It then encodes the records, because the tree, though first in the
 * output, needs their offsets and the final node count. The metadata, in the same encoding as the
 * records, closes the image.
 */
#include "testing/mmdb.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>

#include "net/addr.h"

namespace ostrel::testing::mmdb {
namespace {

// Data-section types, as the format numbers them.
enum Type : uint8_t {
  kString = 2,
  kDouble = 3,
  kUint16 = 5,
  kUint32 = 6,
  kMap = 7,
  kUint64 = 9,
  kArray = 11,
};

// Writes what precedes a value: the type in the top three bits of a byte and the size in the low
// five. A type above 7 leaves the top bits zero and follows in its own byte, less 7, so kArray
// gives 4. Sizes from 29 up put 29, 30 or 31 in the low bits and the remainder in one, two or
// three further bytes: 100 becomes 29 and 71, 1000 becomes 30 and 715.
void Control(std::string& out, uint8_t type, size_t size) {
  uint8_t first = type <= 7 ? static_cast<uint8_t>(type << 5) : 0;
  std::string extra;
  if (size < 29) {
    first |= static_cast<uint8_t>(size);
  } else if (size < 29 + 256) {
    first |= 29;
    extra.push_back(static_cast<char>(size - 29));
  } else if (size < 285 + 65536) {
    first |= 30;
    const size_t n = size - 285;
    extra.push_back(static_cast<char>(n >> 8));
    extra.push_back(static_cast<char>(n));
  } else {
    first |= 31;
    const size_t n = size - 65821;
    extra.push_back(static_cast<char>(n >> 16));
    extra.push_back(static_cast<char>(n >> 8));
    extra.push_back(static_cast<char>(n));
  }
  out.push_back(static_cast<char>(first));
  if (type > 7) out.push_back(static_cast<char>(type - 7));
  out += extra;
}

void String(std::string& out, std::string_view text) {
  Control(out, kString, text.size());
  out.append(text);
}

// An unsigned number in as few bytes as it needs, most significant first.
void Unsigned(std::string& out, uint8_t type, uint64_t value) {
  // Rounds the significant bits up to whole bytes: 300 has 9 bits, so n is 2 and the bytes are 01
  // 2C. Zero gives n = 0 and no value bytes at all.
  const size_t n = (64 - std::countl_zero(value) + 7) / 8;
  Control(out, type, n);
  for (size_t i = n; i-- > 0;) out.push_back(static_cast<char>(value >> (8 * i)));
}

void Encode(std::string& out, const Value& value) {
  if (const auto* text = std::get_if<std::string>(&value.v)) {
    String(out, *text);
  } else if (const auto* number = std::get_if<double>(&value.v)) {
    Control(out, kDouble, 8);
    const uint64_t bits = std::bit_cast<uint64_t>(*number);
    for (int i = 7; i >= 0; --i) out.push_back(static_cast<char>(bits >> (8 * i)));
  } else if (const auto* number = std::get_if<uint32_t>(&value.v)) {
    Unsigned(out, kUint32, *number);
  } else {
    const Map& map = *std::get<std::shared_ptr<Map>>(value.v);
    Control(out, kMap, map.size());
    for (const auto& [key, item] : map) {
      String(out, key);
      Encode(out, item);
    }
  }
}

struct Prefix {
  std::array<uint8_t, 16> bytes{};
  int length = 0;  // in bits of the 128-bit tree
};

Prefix ParseCidr(const std::string& cidr) {
  const size_t slash = cidr.find('/');
  if (slash == std::string::npos) throw std::invalid_argument("no prefix length: " + cidr);
  const std::string address = cidr.substr(0, slash);
  const int bits = std::stoi(cidr.substr(slash + 1));
  Prefix prefix;
  const std::optional<net::IPAddr> parsed = net::IPAddr::Parse(address);
  if (!parsed) throw std::invalid_argument("not a network: " + cidr);
  if (parsed->len == 4) {
    if (bits < 1 || bits > 32) throw std::invalid_argument("bad IPv4 prefix: " + cidr);
    std::copy_n(parsed->bytes.begin(), 4, prefix.bytes.begin() + 12);
    prefix.length = 96 + bits;
  } else {
    // Write stores a network at its last bit, so a length of 0 would have no place in the tree.
    if (bits < 1 || bits > 128) throw std::invalid_argument("bad IPv6 prefix: " + cidr);
    prefix.bytes = parsed->bytes;
    prefix.length = bits;
  }
  return prefix;
}

// Record values while the tree is built: a node index, nothing, or a
// network's record (its index with the top bit set).
constexpr uint32_t kEmpty = std::numeric_limits<uint32_t>::max();
// kEmpty has this bit set as well, so a record must be compared with kEmpty before it is tested
// for kData.
constexpr uint32_t kData = 0x80000000;

struct Node {
  uint32_t record[2] = {kEmpty, kEmpty};
};

}  // namespace

std::string Write(const Metadata& metadata, const std::vector<Network>& networks) {
  std::vector<Node> nodes(1);
  for (size_t n = 0; n < networks.size(); ++n) {
    const Prefix prefix = ParseCidr(networks[n].cidr);
    uint32_t node = 0;
    for (int depth = 0; depth < prefix.length; ++depth) {
      // Bits are taken from the most significant down: depth 10 reads byte 1 shifted right by 5.
      const int bit = prefix.bytes[depth / 8] >> (7 - depth % 8) & 1;
      const uint32_t next = nodes[node].record[bit];
      if (depth == prefix.length - 1) {
        // Anything already here is a conflict: a node index means a narrower network came earlier,
        // a data record means the same one did.
        if (next != kEmpty) throw std::invalid_argument("overlapping: " + networks[n].cidr);
        nodes[node].record[bit] = kData | static_cast<uint32_t>(n);
      } else if (next == kEmpty) {
        // Growing the vector may move the nodes, so they are reached by index and no reference is
        // kept across this call.
        nodes.emplace_back();
        nodes[node].record[bit] = static_cast<uint32_t>(nodes.size() - 1);
        node = static_cast<uint32_t>(nodes.size() - 1);
      } else if ((next & kData) != 0) {
        // A data record in mid-path belongs to a broader network that already covers this one.
        throw std::invalid_argument("overlapping: " + networks[n].cidr);
      } else {
        node = next;
      }
    }
  }

  std::string data;
  std::vector<uint32_t> offsets;
  for (const Network& network : networks) {
    offsets.push_back(static_cast<uint32_t>(data.size()));
    Encode(data, network.record);
  }

  const uint32_t count = static_cast<uint32_t>(nodes.size());
  std::string out;
  auto put32 = [&out](uint32_t v) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<char>(v >> (8 * i)));
  };
  for (const Node& node : nodes) {
    for (uint32_t record : node.record) {
      // A value equal to count tells a reader there is no entry. A larger one is a data offset
      // plus count plus the 16 zero bytes after the tree: with 120 nodes, offset 10 is stored as
      // 146.
      if (record == kEmpty) {
        put32(count);
      } else if ((record & kData) != 0) {
        put32(count + 16 + offsets[record & ~kData]);
      } else {
        put32(record);
      }
    }
  }
  out.append(16, '\0');
  out += data;

  out.append("\xAB\xCD\xEFMaxMind.com");
  // Counts the key and value pairs that follow, so it has to change when one is added or removed.
  Control(out, kMap, 9);
  String(out, "node_count");
  Unsigned(out, kUint32, count);
  String(out, "record_size");
  // Has to match put32, which writes each tree record in four bytes.
  Unsigned(out, kUint16, 32);
  String(out, "ip_version");
  Unsigned(out, kUint16, 6);
  String(out, "database_type");
  String(out, metadata.database_type);
  String(out, "languages");
  Control(out, kArray, metadata.languages.size());
  for (const std::string& language : metadata.languages) String(out, language);
  String(out, "binary_format_major_version");
  Unsigned(out, kUint16, 2);
  String(out, "binary_format_minor_version");
  Unsigned(out, kUint16, 0);
  String(out, "build_epoch");
  Unsigned(out, kUint64, 1700000000);
  String(out, "description");
  Control(out, kMap, 1);
  String(out, "en");
  String(out, "written by a test");
  return out;
}

void WriteFile(const std::string& path, const Metadata& metadata,
               const std::vector<Network>& networks) {
  const std::string bytes = Write(metadata, networks);
  // Kept beside the target, so that the rename stays within one directory.
  const std::string fresh = path + ".new";
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + fresh);
  }
  std::filesystem::rename(fresh, path);
}

}  // namespace ostrel::testing::mmdb
