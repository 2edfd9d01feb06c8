/*
 * Polls one SNMP agent about one interface and turns the reply into a record. PollInterface opens
 * a client, sends the names built by InterfaceOIDs and hands the bindings to InterfaceAttrs, which
 * reads them by position, so the order in the one and the positions in the other must change
 * together. Nothing is kept between calls, and a failed poll still yields a record that names the
 * interface.
 */
#include "decoder/nflow/cached/snmppoll/agent.h"

#include <algorithm>

#include "decoder/enum/iana/iana.h"
#include "logger/logger.h"

namespace ostrel::decoder::nflow::cached::snmppoll {
namespace {

constexpr std::string_view kIfName = ".1.3.6.1.2.1.31.1.1.1.1";
constexpr std::string_view kIfAlias = ".1.3.6.1.2.1.31.1.1.1.18";
constexpr std::string_view kIfDescr = ".1.3.6.1.2.1.2.2.1.2";
constexpr std::string_view kIfType = ".1.3.6.1.2.1.2.2.1.3";
constexpr std::string_view kIfHighSpeed = ".1.3.6.1.2.1.31.1.1.1.15";
constexpr std::string_view kIfSpeed = ".1.3.6.1.2.1.2.2.1.5";

constexpr std::string_view kFailed = "nflow: fetching interface attributes failed: ";

// A reply shorter than the request gives null for the missing positions, which the readers below
// treat as an absent attribute.
const SnmpBinding* At(std::span<const SnmpBinding> bindings, size_t position) {
  return position < bindings.size() ? &bindings[position] : nullptr;
}

// An OCTET STRING of at least one byte.
const std::string* Usable(const SnmpBinding* binding) {
  if (binding == nullptr || binding->type != SnmpBinding::Type::kOctetString) return nullptr;
  return binding->bytes.empty() ? nullptr : &binding->bytes;
}

Record Placeholder(uint64_t index) {
  Record placeholder;
  placeholder.Set("netif.name", "index: " + std::to_string(index));
  return placeholder;
}

}  // namespace

std::vector<std::string> InterfaceOIDs(uint64_t index) {
  const std::string suffix = "." + std::to_string(index);
  std::vector<std::string> oids;
  // This order fixes the positions 0 to 5 that InterfaceAttrs reads. For index 7 the first name is
  // ".1.3.6.1.2.1.31.1.1.1.1.7".
  for (std::string_view prefix : {kIfName, kIfAlias, kIfDescr, kIfType, kIfHighSpeed, kIfSpeed}) {
    oids.push_back(std::string(prefix) + suffix);
  }
  return oids;
}

Record InterfaceAttrs(uint64_t index, std::span<const SnmpBinding> bindings) {
  Record attrs;
  const std::string* name = Usable(At(bindings, 0));
  const std::string* alias = Usable(At(bindings, 1));
  const std::string* descr = Usable(At(bindings, 2));
  // The record gets a name in every case: ifName first, then ifDescr, then the same text as the
  // placeholder. An empty ifName counts as missing, so it cannot hide a usable ifDescr.
  if (name != nullptr) {
    attrs.Set("netif.name", *name);
  } else if (descr != nullptr) {
    attrs.Set("netif.name", *descr);
  } else {
    attrs.Set("netif.name", "index: " + std::to_string(index));
  }
  if (alias != nullptr) attrs.Set("netif.alias", *alias);
  if (descr != nullptr) attrs.Set("netif.descr", *descr);
  if (const SnmpBinding* type = At(bindings, 3);
      type != nullptr && type->type == SnmpBinding::Type::kInteger) {
    const auto code = static_cast<uint64_t>(type->integer);
    attrs.Set("netif.type.id", code);
    // A code that the table lacks keeps its number in both attributes.
    if (auto label = enums::iana::IfType.Lookup(code)) {
      attrs.Set("netif.type.name", Text::Static(*label));
    } else {
      attrs.Set("netif.type.name", "unknown (" + std::to_string(code) + ")");
    }
  }
  const SnmpBinding* high = At(bindings, 4);
  const SnmpBinding* speed = At(bindings, 5);
  // ifHighSpeed counts millions of bits per second and ifSpeed single bits, hence the factor. At
  // 10 Gb/s the first reads 10000 and gives 10000000000, while the second is stuck at its 32-bit
  // maximum, which is why that value is refused below. A slow link can round to 0 in ifHighSpeed
  // and then takes ifSpeed; with neither usable, no bandwidth is set.
  if (high != nullptr && high->type == SnmpBinding::Type::kGauge32 && high->gauge > 0) {
    attrs.Set("netif.bandwidth.bw", high->gauge * 1000000);
  } else if (speed != nullptr && speed->type == SnmpBinding::Type::kGauge32 && speed->gauge > 0 &&
             speed->gauge < 4294967295ULL) {
    attrs.Set("netif.bandwidth.bw", speed->gauge);
  }
  return attrs;
}

Record PollInterface(const SnmpOpener& open, const SnmpTarget& target, uint64_t index,
                     std::chrono::seconds timeout, int64_t retries) {
  auto agent = open(target);
  // Failing to open ends the poll at once; the retries cover only the GET.
  if (!agent) {
    logger::L().Warn(logger::Kind(kFailed), std::string(kFailed) + agent.error());
    return Placeholder(index);
  }
  const std::vector<std::string> oids = InterfaceOIDs(index);
  // The wait doubles at each retry; past an hour it stops growing, so that
  // a large retry count cannot overflow it.
  constexpr std::chrono::milliseconds kLongestWait = std::chrono::hours(1);
  std::chrono::milliseconds wait =
      std::clamp<std::chrono::milliseconds>(timeout, std::chrono::milliseconds(0), kLongestWait);
  SnmpFailure failure;
  // A negative retry count still makes one attempt, so failure is filled in before it is logged.
  // With a timeout of 2 s and 1 retry the waits are 2000 and 4000 ms, 6 s at the longest.
  for (int64_t attempt = 0; attempt <= std::max<int64_t>(retries, 0); ++attempt) {
    auto reply = (*agent)->Get(oids, wait);
    if (reply) return InterfaceAttrs(index, *reply);
    failure = std::move(reply.error());
    // Only silence is worth asking again; another error ends the loop with attempts left.
    if (!failure.timeout) break;
    wait = std::min(wait * 2, kLongestWait);
  }
  logger::L().Warn(
      logger::Kind(kFailed), std::string(kFailed) + failure.text,
      {logger::Field::Str("ip_addr", target.address), logger::Field::Uint("index", index)});
  return Placeholder(index);
}

}  // namespace ostrel::decoder::nflow::cached::snmppoll
