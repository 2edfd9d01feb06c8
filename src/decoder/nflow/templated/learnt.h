#pragma once

// What the NetRuzu v9 and IPFIX decoders share beside their walk (walk.h):
// the reading plan stored with every learnt template, the
// "ruzu.template.id" field that starts every record, and the routing of
// options data into the option-data caches.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/flow/datagram.h"
#include "decoder/nflow/wire/fields.h"
#include "decoder/nflow/wire/program.h"
#include "decoder/nflow/template/template.h"
#include "decoder/nflow/types.h"
#include "logger/logger.h"

namespace ostrel::decoder::nflow::templated {

inline constexpr Key kTemplateIdKey = "ruzu.template.id";

// What the start and end times a NetRuzu v9 flow record gets from its
// uptimes need of the layout of its translated fields (netflow9.cpp): the
// same for every data set of the template, so found when it is learnt.
struct UptimeLayout {
  bool writes_times = false;  // it translates a key of the header's or either time
  bool start_translated = false;  // it may write the start uptime
  bool end_translated = false;
  // Where LastRawUptimes finds the uptimes in a record of a layout compiled
  // into a program.
  std::optional<wire::DirectProgram::UintField> start_at;
  std::optional<wire::DirectProgram::UintField> end_at;
  // The program writes the start (or end) uptime into every record.
  bool start_always = false;
  bool end_always = false;

  // Nothing is found of a layout whose records are not translated straight
  // into their entries.
  static UptimeLayout Of(const wire::BoundLayout& layout);
};

// A learnt template made ready for reading: its fields resolved and bound
// once, when the template is learnt, instead of for every data set.
struct LearntPlan final : cached::templatecache::TemplatePlan {
  // `scope_count` splits an IPFIX options template into its scope fields and
  // the rest; nothing splits the fields of the other templates.
  LearntPlan(const templates::Template& tmpl, std::optional<size_t> scope_count);

  wire::BoundLayout all;     // every field (unsplit templates)
  wire::BoundLayout scope;   // the scope fields (split templates)
  wire::BoundLayout option;  // the fields behind them (split templates)
  UptimeLayout uptimes;      // of `all`

  // The fields one record of the template walks.
  size_t Slots() const {
    return all.slots().size() + scope.slots().size() + option.slots().size();
  }
  // Whether one record of the template consumes no byte.
  bool TakesNoBytes() const {
    return all.TakesNoBytes() && scope.TakesNoBytes() && option.TakesNoBytes();
  }
};

// The plan stored with `stored`, or, for a template stored without one, a
// plan made now into `local`.
const LearntPlan& PlanOf(const cached::templatecache::StoredTemplate& stored, std::optional<size_t> scope_count,
                         std::optional<LearntPlan>& local);

// The field {"ruzu.template.id", id} with no translation or enrichment kind.
RawField TemplateIdField(uint64_t id);

// The options data of one NetRuzu v9 record (never empty) of `datagram`:
// the fields feed the option-data caches; when none stored anything, the
// options record, built on the datagram's frozen base record, is returned
// for the datagram's result, else nothing.
std::optional<Record> Netflow9Options(std::span<const RawField> fields, uint64_t template_id,
                                      const flow::Datagram& datagram);

// The options data of one IPFIX record, its scope fields and its option
// fields apart; either may be empty. Returns as Netflow9Options.
std::optional<Record> IpfixOptions(std::span<const RawField> scope,
                                   std::span<const RawField> option, uint64_t template_id,
                                   const flow::Datagram& datagram);

}  // namespace ostrel::decoder::nflow::templated
