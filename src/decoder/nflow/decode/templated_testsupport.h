#pragma once

// Test support for the NetRuzu v9 and IPFIX decoders: datagrams built from
// hex pieces with their set lengths computed, decoding as the entry does,
// and a capture of every log line with its fields.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/decode/decode.h"
#include "decoder/nflow/decode/testsupport.h"
#include "logger/logger.h"
#include "logger/sink.h"
#include "server/netpacket.h"

namespace ostrel::decoder::nflow::decode::testing {

// A set or flowset: its id, a length counting the 4 header bytes, the body.
inline std::string Set(uint16_t id, std::string_view body) {
  const size_t length = 4 + Hex(body).size();
  char head[16];
  std::snprintf(head, sizeof head, "%04x%04zx", id, length);
  return std::string(head) + std::string(body);
}

inline std::vector<uint8_t> Bytes(std::initializer_list<std::string_view> parts) {
  std::vector<uint8_t> out;
  for (std::string_view part : parts) {
    const std::vector<uint8_t> bytes = Hex(part);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

// The bytes of a file in the testdata folder beside the tests.
inline std::vector<uint8_t> Fixture(const std::string& name) {
  std::ifstream in("testdata/" + name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline server::UDPAddr Sender(std::string_view ip = "127.0.0.1", uint16_t port = 2055) {
  uint8_t bytes[4] = {};
  unsigned a = 0, b = 0, c = 0, d = 0;
  std::sscanf(std::string(ip).c_str(), "%u.%u.%u.%u", &a, &b, &c, &d);
  bytes[0] = static_cast<uint8_t>(a);
  bytes[1] = static_cast<uint8_t>(b);
  bytes[2] = static_cast<uint8_t>(c);
  bytes[3] = static_cast<uint8_t>(d);
  return server::UDPAddr{IPAddr(bytes), port, ""};
}

// Decodes `datagram` through the decoding entry, as sent by `sender`.
inline std::vector<RecordPtr> DecodeDatagram(std::span<const uint8_t> datagram,
                                             const cached::Components& components,
                                             const server::UDPAddr& sender = Sender(),
                                             const Conf& conf = Conf{}) {
  return Decode(datagram, sender, conf, components);
}

// One log line: its level, message and every other key as text.
struct Line {
  std::string level;
  std::string msg;
  nlohmann::json fields = nlohmann::json::object();

  bool operator==(const Line& other) const {
    return level == other.level && msg == other.msg && fields == other.fields;
  }
};

inline void PrintTo(const Line& line, std::ostream* os) {
  *os << line.level << " \"" << line.msg << "\" " << line.fields.dump();
}

class Lines {
 public:
  static Lines& Get() {
    static Lines* lines = [] {
      auto* created = new Lines;
      logger::Install(std::make_shared<logger::Logger>(
          std::vector<logger::Logger::Output>{{.console = false,
                                               .keys = &logger::ProductionKeys(),
                                               .level = logger::Level::kDebug,
                                               .sink = std::make_shared<Sink>(created),
                                               .sampler = nullptr}},
          logger::Options{}));
      return created;
    }();
    return *lines;
  }

  void Clear() {
    std::lock_guard lock(mutex_);
    raw_.clear();
  }

  std::vector<Line> Take() {
    std::lock_guard lock(mutex_);
    std::vector<Line> out;
    for (const std::string& raw : raw_) {
      auto json = nlohmann::json::parse(raw, nullptr, false);
      if (json.is_discarded() || !json.is_object()) continue;
      Line line{json.value("level", ""), json.value("msg", "")};
      for (const auto& [key, value] : json.items()) {
        if (key != "level" && key != "ts" && key != "caller" && key != "msg") {
          line.fields[key] = value;
        }
      }
      out.push_back(std::move(line));
    }
    raw_.clear();
    return out;
  }

 private:
  class Sink : public logger::Sink {
   public:
    explicit Sink(Lines* lines) : lines_(lines) {}
    void Write(const logger::Logger&, std::string_view line, logger::TimePoint) override {
      std::lock_guard lock(lines_->mutex_);
      lines_->raw_.emplace_back(line);
    }

   private:
    Lines* lines_;
  };

  std::mutex mutex_;
  std::vector<std::string> raw_;
};

inline Line L(std::string level, std::string msg,
              nlohmann::json fields = nlohmann::json::object()) {
  return Line{std::move(level), std::move(msg), std::move(fields)};
}

// The "Errored PDU: " line of `datagram`.
inline Line Pdu(std::span<const uint8_t> datagram) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (uint8_t byte : datagram) {
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 0x0f]);
  }
  return L("debug", "Errored PDU: " + hex);
}

template <typename T>
const T* Get(const RecordPtr& record, Key key) {
  return record->GetAs<T>(key);
}

inline uint64_t U(const RecordPtr& record, Key key) {
  const uint64_t* value = record->GetAs<uint64_t>(key);
  return value ? *value : ~uint64_t{0};
}

inline std::string S(const RecordPtr& record, Key key) {
  const std::string* value = record->GetAs<std::string>(key);
  return value ? *value : "<absent>";
}

}  // namespace ostrel::decoder::nflow::decode::testing
