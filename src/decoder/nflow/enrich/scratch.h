#pragma once

// What the enrichment pass reuses from one record to the next within one
// decoder task: the paths records of one layout take through their keys,
// the targets of the client and server copies, the key rows of address
// attributes, the keys that fields write and the keys of cache lookups. A task owns one and hands it to
// the enrichment of every datagram it decodes; nothing in it changes what a
// record becomes, only how fast. Not shared between tasks.

#include <memory>
#include <string>

#include "decoder/nflow/cached/apps/app.h"
#include "decoder/nflow/cached/netif/netif.h"
#include "decoder/nflow/types.h"

namespace ostrel::decoder::nflow::enrich {

// The parts kept by the steps that use them (enrich_sides.cpp,
// enrich_ipaddr.cpp, enrich_joins.cpp).
struct SidesScratch;
struct AddressScratch;
struct FieldKeysScratch;
struct SuffixKeysScratch;
struct JoinsScratch;
class EnrichPlans;

class Scratch {
 public:
  Scratch() = default;
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  // The paths of the pass (Record::Follow). Every key the pass asks for
  // lives as long as the process.
  KeyPaths paths;
  // The paths of translation and of the keys a decoder adds of its own,
  // which come before the pass, a layout each: a record's translation takes
  // about two steps a field, so a tree holds a layout's few variants, and
  // an exporter's templates are each kept apart.
  KeyPaths translation_paths{KeyPaths::Limits{.layouts = 32, .steps = 256, .first_steps = 32}};
  // The keys of the interface, application and service-name lookups, their
  // text buffers reused from record to record.
  cached::netif::IfIndex interface_key;
  cached::apps::AppIndex app_key;
  std::string service_key;
  // The room of the texts the pass makes for each record (its flow
  // identifiers). Its texts outlive it.
  record::TextPool texts;
  // What the flow tail (flow/tail.h) keeps of the records the decoders
  // translate straight into entries: the memo of their keys, and the shape
  // point of the last made with what the point is a function of (the
  // layout's address is only a mark). Trusted across datagrams because a
  // point is found again from these alone.
  struct MadeShape {
    Record::PathPoint point;
    const void* layout = nullptr;
    uint64_t base_shape = 0;
    uint64_t hidden = 0;
    uint64_t changes = 0;  // of the memo
  };
  struct MadeRecords {
    Record::KeysMemo keys;
    MadeShape shape;
  };
  MadeRecords made;

  // Made on first use (by the functions beside the steps that use them).
  SidesScratch& sides() { return sides_ != nullptr ? *sides_ : MakeSides(); }
  AddressScratch& addresses() { return addresses_ != nullptr ? *addresses_ : MakeAddresses(); }
  FieldKeysScratch& field_keys() { return field_keys_ != nullptr ? *field_keys_ : MakeFieldKeys(); }
  SuffixKeysScratch& suffix_keys() {
    return suffix_keys_ != nullptr ? *suffix_keys_ : MakeSuffixKeys();
  }
  JoinsScratch& joins() { return joins_ != nullptr ? *joins_ : MakeJoins(); }
  // The plans of the translation points met (plan.h).
  EnrichPlans& plans() { return plans_ != nullptr ? *plans_ : MakePlans(); }

 private:
  // A part of type T, made on first use. Instantiated where T is complete,
  // beside the step that uses it.
  template <typename T>
  using Part = std::unique_ptr<T, void (*)(T*)>;
  template <typename T>
  static T& Made(Part<T>& part) {
    if (part == nullptr) part = Part<T>(new T(), [](T* made) { delete made; });
    return *part;
  }

  SidesScratch& MakeSides();
  AddressScratch& MakeAddresses();
  FieldKeysScratch& MakeFieldKeys();
  SuffixKeysScratch& MakeSuffixKeys();
  JoinsScratch& MakeJoins();
  EnrichPlans& MakePlans();

  Part<SidesScratch> sides_{nullptr, nullptr};
  Part<AddressScratch> addresses_{nullptr, nullptr};
  Part<FieldKeysScratch> field_keys_{nullptr, nullptr};
  Part<SuffixKeysScratch> suffix_keys_{nullptr, nullptr};
  Part<JoinsScratch> joins_{nullptr, nullptr};
  Part<EnrichPlans> plans_{nullptr, nullptr};
};

}  // namespace ostrel::decoder::nflow::enrich
