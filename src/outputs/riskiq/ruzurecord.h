#pragma once

// A flow record as the RiskIQ export sends it: the eleven attributes of a
// RuzuRecord message, public addresses only.
//
// Every key is expected to hold the type the decoders give it; a value of
// another type counts as absent.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "proto/flowrecord.pb.h"
#include "record/record.h"
#include "utils/timeutils/timeutils.h"

namespace ostrel::outputs::riskiq {

using record::Record;
using ostrel::utils::timeutils::Unit;
using riskiq_protobuf::RuzuRecord;

enum class Direction : uint8_t { kSrc, kDst };
enum class Moment : uint8_t { kStart, kEnd };

// Sets `out` to the text of the direction's address when it is public, else
// of its translated (NAT) address when that is public, else to "".
void getIP(Direction direction, const Record& record, std::string& out);
// The direction's layer-4 port, its low 32 bits; 0 when absent.
uint32_t getPort(Direction direction, const Record& record);
// The moment's timestamp, else its sysuptime, converted from `precision`
// to milliseconds (an unknown precision leaves it as it is); 0 when both
// are absent.
uint64_t getTimestamp(Moment moment, std::optional<Unit> precision, const Record& record);
// "l4.proto.id", else the number of the protocol keyword in
// "l4.proto.name" (matched exactly), else 256.
uint32_t getProtocol(const Record& record);
// The "in" count when the record has it, whatever "out" holds; else "out".
uint64_t getBytes(const Record& record);
uint64_t getPackets(const Record& record);
uint32_t getTCPFlags(const Record& record);
std::string_view getCommunityID(const Record& record);

// Fills `message`, cleared first, from `record`. Reusing one message keeps
// the room of its texts from record to record.
void fillRuzuRecord(const Record& record, std::optional<Unit> precision, RuzuRecord& message);

// Both addresses empty: nothing of the flow may leave.
bool isPrivateRecord(const RuzuRecord& message);

// Appends the wire encoding of `message` to `out`; fails, leaving `out` as
// it was, when a text is not valid UTF-8.
std::expected<void, std::string> AppendEncoded(const RuzuRecord& message, std::string& out);

}  // namespace ostrel::outputs::riskiq
