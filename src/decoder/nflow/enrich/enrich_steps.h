#pragma once

// The steps of the enrichment pass after the per-field step, each a function
// of the record (changed in place), the settings and what earlier steps of
// the same pass found. They never fail and log nothing: a key a step needs
// that is absent, or of another type than it expects, ends that step's work
// for it.

#include <cstdint>
#include <string_view>

#include <array>
#include <memory>
#include <vector>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/cached/samplerate/samplerate.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/enrich/binding.h"
#include "decoder/nflow/enrich/names.h"
#include "decoder/nflow/enrich/plan.h"
#include "decoder/nflow/enrich/scratch.h"
#include "decoder/nflow/raw_field.h"
#include "decoder/nflow/types.h"
#include "ipaddr/enrichipaddr/source.h"

namespace ostrel::decoder::nflow::enrich {

enum class IPaddrMode : uint8_t;

// Each step is written once over an access (access.h) and kept for both:
// SearchAccess for the full pass, PlannedAccess for the planned pass. The
// functions of a Record below are the full pass's, by search.
template <typename A>
uint64_t ApplySampling(A& a, cached::samplerate::SampleRate& rates,
                       cached::samplerate::SampleRateMemo* memo);
template <typename A>
void ApplyTCPSynRule(A& a, uint64_t rate);
template <typename A>
void ApplyClientServer(A& a, bool expand, bool src_port_named, bool dst_port_named,
                       Scratch& scratch);
// `texts`: where the identifiers' texts take their room, or null (each
// its own allocation).
template <typename A>
void ApplyFlowIdentifiers(A& a, const Conf& conf, uint64_t rate, record::TextPool* texts);
template <typename A>
void normalizeRuzuBytes(A& a, bool totals_if_no_deltas);
template <typename A>
void normalizeRuzuPackets(A& a, bool totals_if_no_deltas);
// `scratch`: where the lists joined are kept to be shared by the records
// after, or null (each its own list).
template <typename A>
void ApplyJoins(A& a, const Conf& conf, Scratch* scratch);

// What writing one answer of the IP-address service does in one mode:
// its attributes in the answer's order, each with how the mode writes it
// (those it skips left out). Answers are mostly shared maps that many
// addresses get, so this is found once per answer and mode (AnswerWritesOf).
enum class AttrHow : uint8_t { kSet, kSetIfAbsent, kUser };
struct AttrWrite {
  Attr attr;
  AttrHow how;
  const Record::Entry* entry;  // in the answer
};
// The same writes as the appends of one plan's keys, for an address field
// whose keys the record does not hold yet: the entries made once. An
// answer that names no host is followed by the host name, the address's
// text, so that one append writes the field: that last entry's value is
// the address of the latest write.
struct PlannedWrites {
  uint64_t plan = 0;            // the plan's serial; 0: none
  const AttrSlots* keys = nullptr;  // the field's keys in the plan
  std::vector<Record::Entry> entries;
  std::vector<Slot> slots;          // of each entry's key
  std::array<uint64_t, 2> marks{};  // the filter bits of their keys
  bool names_host = false;          // the last entry is the address's text
  // The side every key is under (the keys of a field share its prefix),
  // or none; `one_side` is false when they differ.
  CopySide side = CopySide::kNone;
  bool one_side = true;
};
struct AnswerWrites {
  std::vector<AttrWrite> writes;
  bool empty = true;  // the answer has no attribute: nothing is written
  bool user = false;  // an attribute is a user metadata key
  // Of the two fields (mostly a source and a destination) that wrote the
  // answer last; remembered with it.
  mutable std::array<PlannedWrites, 2> planned;
  mutable uint8_t next_planned = 0;
};
// What `attrs` writes in `mode` (`lookup_preferred`: the AS preference is
// the lookup's). Of a shared answer, remembered in `scratch` with the
// answer (held); of another, good until the next call.
const AnswerWrites& AnswerWritesOf(const std::shared_ptr<const ipaddr::enrichipaddr::AttrMap>& attrs,
                                   IPaddrMode mode, bool lookup_preferred, Scratch& scratch);
const AnswerWrites& AnswerWritesOf(const ipaddr::enrichipaddr::AttrMap& attrs, IPaddrMode mode,
                                   bool lookup_preferred, Scratch& scratch);

// The per-field steps the planned pass takes as well. WriteAttrs writes
// what `answer` says of `address` (its text) under the keys `keys` of its
// field's prefix `prefix`; NamePort names a port field's port under the
// key `keys_of().name` (a port of 0 of no protocol loses `keys_of().id`),
// asking for its keys only when it needs them. A planned access writes
// nothing and returns false when an attribute is a user key.
template <typename A>
bool WriteAttrs(A& a, const std::array<typename A::Handle, kKnownAttrs>& keys,
                const AnswerWrites& answer, const Text& address, Key prefix);
template <typename A, typename KeysOf>
void NamePort(A& a, const RawField& field, const Binding& bound, const KeysOf& keys_of,
              Scratch& scratch, bool& srcPortNamed, bool& dstPortNamed);
// An interface field's attributes from the interface cache, under the keys
// `keys_of()` gives (name, alias, descr, type.name, bandwidth.bw, type.id
// of its prefix), asked for only when there are attributes.
template <typename A, typename KeysOf>
void NameInterface(A& a, const RawField& field, const Binding& bound, const KeysOf& keys_of,
                   const Conf& conf, const cached::Components& components, Scratch& scratch);

// The keys the per-field steps write, as the tables name them: the known
// attributes under an address field's prefix, a port field's name and id
// keys, an interface field's attributes.
const AttrKeys& AttrKeysOf(Key prefix, Scratch& scratch);
Attr AttrOfKey(Key key, Scratch& scratch);
struct PortKeys {
  Key name;
  Key id;
};
PortKeys PortKeysOf(Key name, Scratch& scratch);
std::array<Key, kNetifAttrs> NetifKeysOf(Key name, Block block, Scratch& scratch);

// Sampling: the flow's own non-zero interval, else the exporter's rate from
// `rates`. Writes it back as the interval, scales the eight traffic counters
// by it when above 1 and returns it. With `memo`, the exporter's rate is
// fetched through it.
uint64_t ApplySampling(Record& record, cached::samplerate::SampleRate& rates,
                       cached::samplerate::SampleRateMemo* memo = nullptr);

// "destination" for an unsampled flow (rate exactly 1) whose flags show only
// a connection opening, else the empty text.
std::string_view inferServerFromTCPFlags(uint64_t flags, uint64_t rate);
// The TCP SYN rule: the above, written into "ruzu.isServer" when not empty.
void ApplyTCPSynRule(Record& record, uint64_t rate);

// Client and server roles: copies client and server onto source and
// destination, or decides the server among source and destination (from
// "ruzu.isServer", else by the service-port weights) and copies them onto
// client and server. The copies remember their targets in `scratch`.
void ApplyClientServer(Record& record, bool expand, bool src_port_named, bool dst_port_named,
                       Scratch& scratch);

// The weight of `port` in the service-port table of protocol `proto`; 0 for
// a protocol without a table or a port missing from it.
uint32_t ServicePortWeight(uint64_t proto, uint64_t port);

// The copy family: every key under one prefix copied under another.
void copySrcToClient(Record& record, Scratch& scratch);
void copySrcToServer(Record& record, Scratch& scratch);
void copyDstToClient(Record& record, Scratch& scratch);
void copyDstToServer(Record& record, Scratch& scratch);
void copyClientToSrc(Record& record, Scratch& scratch);
void copyClientToDst(Record& record, Scratch& scratch);
void copyServerToSrc(Record& record, Scratch& scratch);
void copyServerToDst(Record& record, Scratch& scratch);

// "true", "false" or "undetermined".
std::string_view inferSessionEstablishmentFromTCPFlags(uint64_t flags, uint64_t rate);
// The Community ID, the conversation ID (each when its setting is on) and
// the session state.
void ApplyFlowIdentifiers(Record& record, const Conf& conf, uint64_t rate);

// "ruzu.bytes" and "ruzu.packets" from the first counter of the preference
// chain that the record holds.
void normalizeRuzuBytes(Record& record, bool totals_if_no_deltas);
void normalizeRuzuPackets(Record& record, bool totals_if_no_deltas);

// The joins of per-direction and per-endpoint attributes into lists, each
// group when its setting is on.
void ApplyJoins(Record& record, const Conf& conf, Scratch* scratch = nullptr);

}  // namespace ostrel::decoder::nflow::enrich
