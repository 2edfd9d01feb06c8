// Prints every record that decoding gives for a set of datagrams, entry by
// entry in record order, so that a change meant to keep records as they are
// shows with cmp: dump before the change, dump after it, compare.
//
//   record_dump [FILE...] > dump.txt
//
// Each FILE holds one datagram (a UDP payload). Files are grouped by
// exporter as the captures are (testing/captures.h): each exporter sends
// from an address of its own and its template files are decoded first.
// After the files come the built-in sRuzu datagrams and the NetRuzu v5
// datagram of the README. Everything is decoded twice, each time with
// caches of its own: with enrichment on, through an IP-address service
// whose sources answer by fixed rules, and with enrichment off.
//
// Each datagram gives a line "# <run> <name> from <sender>: <n> records",
// then one line "<key>\t<kind>\t<value>" per entry, base entries first, and
// an empty line after each record. "ruzu.collect.timestamp" is the clock at
// decoding and prints as "<now>"; everything else prints as it is. Log
// lines go to standard error.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "decoder/nflow/decode/decode.h"
#include "dump_inputs.h"
#include "net/addr.h"
#include "record/record.h"

namespace {

namespace nflow = ostrel::decoder::nflow;
// The record's value types, whose entries the dump prints.
using namespace ostrel::record;
using ostrel::testing::Datagram, ostrel::testing::Exporter;

// --- printing ----------------------------------------------------------------

// `text` with backslashes, control bytes and DEL escaped, so that an entry
// stays on its line.
void PutText(std::string& out, std::string_view text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  for (char c : text) {
    const auto b = static_cast<uint8_t>(c);
    if (c == '\\') {
      out += "\\\\";
    } else if (b < 0x20 || b == 0x7f) {
      out += "\\x";
      out += kDigits[b >> 4];
      out += kDigits[b & 15];
    } else {
      out += c;
    }
  }
}

template <typename F>
void PutFloat(std::string& out, F value) {
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  out.append(buf, end);
}

void PutValue(std::string& out, const Value& value) {
  using Kind = Value::Kind;
  switch (value.kind()) {
    case Kind::kUint:
      out += "uint\t" + std::to_string(*value.If<uint64_t>());
      return;
    case Kind::kInt:
      out += "int\t" + std::to_string(*value.If<int64_t>());
      return;
    case Kind::kDouble:
      out += "double\t";
      PutFloat(out, *value.If<double>());
      return;
    case Kind::kFloat:
      out += "float\t";
      PutFloat(out, *value.If<float>());
      return;
    case Kind::kBool:
      out += *value.If<bool>() ? "bool\ttrue" : "bool\tfalse";
      return;
    case Kind::kIP: {
      const IPAddr& ip = *value.If<IPAddr>();
      out += "ip\t";
      if (ip.len == 4 || ip.len == 16) {
        out += ip.String();
        return;
      }
      out += "len " + std::to_string(ip.len) + ":";
      for (uint8_t b : ip.Span()) out += " " + std::to_string(b);
      return;
    }
    case Kind::kText:
      out += "text\t";
      PutText(out, *value.If<Text>());
      return;
    case Kind::kStrings: {
      out += "strings\t[";
      const char* sep = "";
      for (const Text& t : *value.If<Strings>()) {
        out += sep;
        out += '"';
        PutText(out, t);
        out += '"';
        sep = ", ";
      }
      out += ']';
      return;
    }
    case Kind::kUints: {
      out += "uints\t[";
      const char* sep = "";
      for (uint64_t u : *value.If<Uints>()) {
        out += sep + std::to_string(u);
        sep = ", ";
      }
      out += ']';
      return;
    }
    case Kind::kBytes: {
      static constexpr char kDigits[] = "0123456789abcdef";
      out += "bytes\t";
      for (uint8_t b : *value.If<Bytes>()) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
      }
      return;
    }
  }
  out += "unknown kind " + std::to_string(static_cast<int>(value.kind()));
}

void Dump(std::string_view run, const std::vector<Exporter>& exporters, const nflow::Conf& conf,
          const nflow::cached::Components& components) {
  std::string out;
  for (const Exporter& exporter : exporters) {
    for (const Datagram& datagram : exporter.datagrams) {
      const RecordBatch records =
          nflow::decode::Decode(datagram.bytes, exporter.sender, conf, components);
      out = "# " + std::string(run) + " " + datagram.name + " from " + exporter.sender.String() +
            ": " + std::to_string(records.size()) + " records\n";
      for (const Record& record : records) {
        for (const auto& [key, value] : record) {
          PutText(out, key);
          out += '\t';
          if (key == "ruzu.collect.timestamp") {
            out += "<now>";
          } else {
            PutValue(out, value);
          }
          out += '\n';
        }
        out += '\n';
      }
      std::fwrite(out.data(), 1, out.size(), stdout);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!ostrel::bench::LogToStderr("record_dump")) return 1;
  std::vector<Exporter> exporters;
  if (!ostrel::bench::DumpInputs("record_dump", {argv + 1, argv + argc}, exporters)) return 1;
  ostrel::bench::ForEachDecoding(
      [&](std::string_view run, const nflow::Conf& conf,
          const nflow::cached::Components& components) { Dump(run, exporters, conf, components); });
  return std::fflush(stdout) == 0 ? 0 : 1;
}
