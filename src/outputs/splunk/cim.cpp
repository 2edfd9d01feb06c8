/*
 * Renames a record's dotted keys to Splunk field names by walking one constant table from top to
 * bottom. For each row the source key is looked up; an absent one is skipped, and a present one is
 * handled by the row's conversion, which moves the value, replaces it by a converted one, or
 * leaves it alone when its type does not fit. The small helpers build the new texts and do the
 * plain move. The only state of a mapping is the parsed time unit, so applying it to one record
 * has no effect on the next.
 */
#include "outputs/splunk/cim.h"

#include <string>
#include <utility>

#include "outputs/schemamap/schemamap.h"

namespace ostrel::outputs::splunk {
namespace {

using record::Key;
using record::Record;
using record::Strings;
using record::Text;
using record::Value;

using C = CIMConversion;

// The texts joined by ",", with no blanks; an empty list gives "".
Text Join(const Strings& texts) {
  // The exact length is worked out first, as the callback below fills a buffer of this size:
  // "af11" and "cs1" need 4 + 3 bytes and one comma, 8 in all. The test for an empty list keeps
  // size() - 1 from wrapping around to a huge number.
  size_t size = texts.empty() ? 0 : texts.size() - 1;
  for (const Text& text : texts) size += text.size();
  return Text::Build(size, [&](char* out) {
    for (size_t i = 0; i < texts.size(); ++i) {
      if (i > 0) *out++ = ',';
      const std::string_view text = texts[i].view();
      text.copy(out, text.size());
      out += text.size();
    }
  });
}

// `text` with every letter in lower case, or nothing when it has none in
// upper case. Bytes that are not valid UTF-8 stay as they are.
std::optional<Text> LowerCase(std::string_view text) {
  bool ascii = true;
  bool upper = false;
  for (const char ch : text) {
    // char may be signed, and then a byte from 0x80 up would be negative and never pass the test
    // below.
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x80) ascii = false;
    if (c >= 'A' && c <= 'Z') upper = true;
  }
  if (ascii) {
    if (!upper) return std::nullopt;
    return Text::Build(text.size(), [&](char* out) {
      // Upper and lower case letters lie 32 apart in ASCII: 'T' is 84 and 't' is 116.
      for (const char ch : text)
        *out++ = (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch + 32) : ch;
    });
  }
  // The scan above knows only the letters A to Z, so for other text, such as "Ü", comparing the
  // result with the input tells whether anything changed.
  std::string lower = schemamap::LowerCase(text);
  if (lower == text) return std::nullopt;
  return Text(lower);
}

// Moves the value of `source` to `target`, replacing what `target` held.
void Move(Record& record, Key source, Key target, Value* value) {
  // The value lives inside the record, so it is taken out before its key is erased; after Erase
  // the pointer must not be used. Callers pass the pointer that Get returned for source.
  Value moved = std::move(*value);
  record.Erase(source);
  record.Set(target, std::move(moved));
}

}  // namespace

// Row order counts only where two rows share a target, as the two VLAN rows do. Apply does not
// read the name column. The number of rows is part of the type, so adding one means changing 43
// here and in the header.
const std::array<CIMStep, 43> kCIMSteps = {{
    {"mapRuzuDuration", "ruzu.duration", "duration", C::kSeconds},
    {"mapRuzuDirectionName", "ruzu.direction.name", "direction", C::kNone},
    {"mapRuzuBytes", "ruzu.bytes", "bytes", C::kNone},
    {"mapRuzuInBytes", "ruzu.in.bytes", "bytes_in", C::kNone},
    {"mapRuzuOutBytes", "ruzu.out.bytes", "bytes_out", C::kNone},
    {"mapRuzuPackets", "ruzu.packets", "packets", C::kNone},
    {"mapRuzuInPackets", "ruzu.in.packets", "packets_in", C::kNone},
    {"mapRuzuOutPackets", "ruzu.out.packets", "packets_out", C::kNone},
    {"mapRuzuExportIPAddr", "ruzu.export.ip.addr", "dvc_ip", C::kNone},
    {"mapRuzuExportHostName", "ruzu.export.host.name", "dvc", C::kNone},
    // The export type, not a flow identifier, whatever the CIM name says.
    {"mapRuzuExportType", "ruzu.export.type", "ruzu_id", C::kNone},
    {"mapRuzuExportSecZoneName", "ruzu.export.sec.zone.name", "dvc_zone", C::kNone},
    {"mapRuzuInNetIfName", "ruzu.in.netif.name", "src_interface", C::kNone},
    {"mapRuzuOutNetIfName", "ruzu.out.netif.name", "dest_interface", C::kNone},
    {"mapRuzuInVlanTagID", "ruzu.in.vlan.tag.id", "vlan", C::kNone},
    {"mapRuzuOutVlanTagID", "ruzu.out.vlan.tag.id", "vlan", C::kNone},
    {"mapIPVersionVer", "ip.version.ver", "protocol_version", C::kIPVersion},
    {"mapIPDSCPName", "ip.dscp.name", "tos", C::kDSCP},
    {"mapIPTTL", "ip.ttl", "ttl", C::kNone},
    {"mapICMPCodeName", "icmp.code.name", "icmp_code", C::kNone},
    {"mapICMPTypeID", "icmp.type.id", "icmp_type", C::kNone},
    {"mapL4ProtoName", "l4.proto.name", "transport", C::kLowerCase},
    {"mapL4SessionID", "l4.session.id", "session_id", C::kNone},
    {"mapTCPFlagsTags", "tcp.flags.tags", "tcp_flag", C::kJoin},
    {"mapAppName", "app.name", "app", C::kLowerCase},
    {"mapRuzuSrcIPAddr", "ruzu.src.ip.addr", "src_ip", C::kNone},
    {"mapRuzuSrcHostName", "ruzu.src.host.name", "src", C::kNone},
    {"mapRuzuSrcL4PortID", "ruzu.src.l4.port.id", "src_port", C::kNone},
    {"mapRuzuSrcMacAddr", "ruzu.src.mac.addr", "src_mac", C::kNone},
    {"mapRuzuSrcNatIPAddr", "ruzu.src.nat.ip.addr", "src_translated_ip", C::kNone},
    {"mapRuzuSrcNatL4PortID", "ruzu.src.nat.l4.port.id", "src_translated_port", C::kNone},
    {"mapSrcSecZoneName", "ruzu.src.sec.zone.name", "src_zone", C::kNone},
    {"mapRuzuDstIPAddr", "ruzu.dst.ip.addr", "dest_ip", C::kNone},
    {"mapRuzuDstHostName", "ruzu.dst.host.name", "dest", C::kNone},
    {"mapRuzuDstL4PortID", "ruzu.dst.l4.port.id", "dest_port", C::kNone},
    {"mapRuzuDstMacAddr", "ruzu.dst.mac.addr", "dest_mac", C::kNone},
    {"mapRuzuDstNatIPAddr", "ruzu.dst.nat.ip.addr", "dest_translated_ip", C::kNone},
    {"mapRuzuDstNatL4PortID", "ruzu.dst.nat.l4.port.id", "dest_translated_port", C::kNone},
    {"mapDstSecZoneName", "ruzu.dst.sec.zone.name", "dest_zone", C::kNone},
    {"mapUserName", "user.name", "user", C::kNone},
    {"mapWifiVersionName", "wifi.version.name", "wifi", C::kNone},
    {"mapWifiSSID", "wifi.ssid", "ssid", C::kNone},
    {"mapWifiChannel", "wifi.channel", "channel", C::kNone},
}};

// In each branch, value and the pointers taken from it refer to storage in the record. Whatever is
// needed from them must be read before Erase or Set runs.
void CIMMapping::Apply(Record& record) const {
  for (const CIMStep& step : kCIMSteps) {
    Value* value = record.Get(step.source);
    if (value == nullptr) continue;
    switch (step.conversion) {
      case C::kNone:
        Move(record, step.source, step.target, value);
        break;
      case C::kSeconds:
        // Only an unsigned count is converted; a signed -1 stays under its dotted key. In
        // milliseconds, 1500 becomes 2 and 1499 becomes 1.
        if (const uint64_t* count = value->If<uint64_t>()) {
          const uint64_t seconds = ::ostrel::utils::timeutils::TimeTicksConv(
              *count, precision_, ::ostrel::utils::timeutils::Unit::kSec);
          record.Erase(step.source);
          record.Set(step.target, seconds);
        }
        break;
      case C::kIPVersion:
        Move(record, step.source, step.target, value);
        // Set only when the record has an IP version, and it replaces a "protocol" already there.
        // The transport protocol goes to "transport" instead.
        record.Set("protocol", Text::Static("ip"));
        break;
      case C::kDSCP:
        if (const Strings* names = value->If<Strings>()) {
          Text joined = Join(*names);
          record.Erase(step.source);
          record.Set(step.target, std::move(joined));
        } else if (value->If<Text>() != nullptr) {
          Move(record, step.source, step.target, value);
        } else {
          // A DSCP value of another type, such as the number 46, is removed without a replacement.
          // The other conversions that test the type leave such a value in place.
          record.Erase(step.source);
        }
        break;
      case C::kLowerCase:
        if (const Text* text = value->If<Text>()) {
          // The new text is complete before the source is erased, since the view reads from the
          // stored value. A text without upper case, such as "dns", is moved instead of being
          // built again.
          if (std::optional<Text> lower = LowerCase(text->view())) {
            record.Erase(step.source);
            record.Set(step.target, std::move(*lower));
          } else {
            Move(record, step.source, step.target, value);
          }
        }
        break;
      case C::kJoin:
        // An empty list still moves the key, with "" as its value; a value that is not a list of
        // texts stays where it was.
        if (const Strings* texts = value->If<Strings>()) {
          Text joined = Join(*texts);
          record.Erase(step.source);
          record.Set(step.target, std::move(joined));
        }
        break;
    }
  }
}

// Parses the precision word at each call, so for many records it is cheaper to keep one
// CIMMapping.
void ApplyCIMMapping(Record& record, std::string_view timestampPrecision) {
  CIMMapping(timestampPrecision).Apply(record);
}

}  // namespace ostrel::outputs::splunk
