#pragma once

// The parts of the pass that the full pass (enrich.cpp) and the planned
// pass (planned.cpp) share.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/enrich/enrich.h"
#include "decoder/nflow/enrich/plan.h"
#include "decoder/nflow/raw_field.h"
#include "decoder/nflow/types.h"

namespace ostrel::decoder::nflow::enrich {

// What one pass carries from step to step outside the record.
struct Pass {
  bool srcPortNamed = false;
  bool dstPortNamed = false;
  uint64_t sampleRate = 1;
};

// The block of an "ip_addr" field over access `a`, `keys()` those of its
// attributes. A planned access leaves the field to the full pass (false,
// having written nothing) when the attributes hold a user key or the
// applications apply to it.
template <typename A, typename KeysOf>
bool AddressField(A& a, const RawField& field, bound::Role role, const KeysOf& keys,
                  const Conf& conf, const cached::Components& components,
                  DatagramEnrichment& datagram, Scratch& scratch, std::string& text_buffer);

// Steps 3 to 11 over access `a`; returns the most own keys the record held.
template <typename A>
size_t FinishSteps(A& a, const Conf& conf, const cached::Components& components,
                   DatagramEnrichment& datagram, Pass& pass);
// Step 12 and the end of the pass; returns `peak`.
size_t EndPass(Record& record, const Conf& conf, size_t peak);
// The full pass from field `from` on, the exporter step done, by search.
size_t ContinueFull(Record& record, std::span<const RawField> fields, size_t from, Pass& pass,
                    const Conf& conf, const cached::Components& components,
                    DatagramEnrichment& datagram);
// The planned pass of `record`, at the point of `plan`.
size_t RunPlanned(Record& record, std::span<const RawField> fields, const EnrichPlan& plan,
                  const Conf& conf, const cached::Components& components,
                  DatagramEnrichment& datagram);

}  // namespace ostrel::decoder::nflow::enrich
