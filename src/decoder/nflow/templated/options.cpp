// Options data: exporters describe their interfaces, applications, VRFs,
// sampling and the names of their own codes in options records. Each field
// is routed by its translation kind into the cache that enrichment later
// reads; a record that fed no cache is emitted as a record of its own.

#include <algorithm>
#include <string>
#include <variant>

#include "decoder/nflow/appid.h"
#include "decoder/nflow/cached/optiondata/optiondata.h"
#include "decoder/nflow/enrich/enrich.h"
#include "decoder/nflow/enrich/option_kinds.h"
#include "decoder/nflow/templated/learnt.h"
#include "decoder/nflow/translate/translate.h"
#include "utils/maputils/maputils.h"

namespace ostrel::decoder::nflow::templated {

using wire::BoundLayout;
namespace {

templates::Template Slice(const templates::Template& tmpl, size_t begin, size_t end) {
  templates::Template part;
  part.Option = tmpl.Option;
  part.Fields.assign(tmpl.Fields.begin() + static_cast<std::ptrdiff_t>(begin),
                     tmpl.Fields.begin() + static_cast<std::ptrdiff_t>(end));
  return part;
}

// The text under the label key of `field` (its name + ".name") in `options`.
const Text* LabelOf(const Record& options, const RawField& field) {
  std::string key(field.name);
  key += ".name";
  return options.GetAs<Text>(key);
}

// Routes every field of `fields` into the caches; `stored` becomes true
// when any route wrote an entry. The option-data caches take the exporter's
// address, the others its text (`exporter`).
void Scan(std::span<const RawField> fields, const Record& options, const net::IPAddr& address,
          const std::string& exporter, const cached::Components& c, bool& stored) {
  for (const RawField& field : fields) {
    const uint64_t* number = get_if<uint64_t>(&field.value);
    const Bytes* bytes = get_if<Bytes>(&field.value);
    const enrich::Binding bound = enrich::BindingOf(field);
    switch (bound.route) {
      case enrich::Route::kNone:
        break;
      case enrich::Route::kApp:
        // An identifier needs at least its engine byte.
        if (bytes != nullptr && !bytes->empty()) {
          c.App->Store({exporter, ParseAppID(*bytes)}, options);
          stored = true;
        }
        break;
      case enrich::Route::kNetif:
        if (number != nullptr) {
          c.Netif->Store({exporter, *number}, options);
          stored = true;
        }
        break;
      case enrich::Route::kOption: {
        const enrich::OptionKind& kind = enrich::OptionKindAt(bound.stores);
        if (kind.shape == enrich::OptionKind::Shape::kAttributes) {
          if (bytes != nullptr) {
            kind.store_attributes(c, address, *bytes, options);
            stored = true;
          }
          break;
        }
        // The name sits under the kind's own key, or under the label that
        // translation wrote for the field.
        if (number == nullptr) break;
        const Text* name = kind.label_key.empty() ? LabelOf(options, field)
                                                  : options.GetAs<Text>(kind.label_key);
        if (name != nullptr) {
          kind.store_name(c, address, *number, name->str());
          stored = true;
        }
        break;
      }
    }
    // The sampling interval counts only while nothing else of the record
    // has been stored.
    if (!stored && bound.interval() && number != nullptr) {
      c.SampleRate->Store(exporter, *number);
      stored = true;
    }
  }
}

// `record` starts as the datagram's base record; the options keys replace
// base keys of the same name.
Record Emit(Record record, Record& options, uint64_t template_id, const Conf& conf) {
  const RawField id = TemplateIdField(template_id);
  translate::Translate(options, std::span<const RawField>(&id, 1), conf);
  record.reserve(options.size());
  utils::maputils::UpdateStr(record, options);
  return record;
}

}  // namespace

LearntPlan::LearntPlan(const templates::Template& tmpl, std::optional<size_t> scope_count) {
  if (!scope_count) {
    all = BoundLayout(tmpl);
    uptimes = UptimeLayout::Of(all);
    return;
  }
  const size_t split = std::min(*scope_count, tmpl.Fields.size());
  scope = BoundLayout(Slice(tmpl, 0, split));
  option = BoundLayout(Slice(tmpl, split, tmpl.Fields.size()));
}

const LearntPlan& PlanOf(const cached::templatecache::StoredTemplate& stored, std::optional<size_t> scope_count,
                         std::optional<LearntPlan>& local) {
  if (const auto* plan = dynamic_cast<const LearntPlan*>(stored.Plan.get())) return *plan;
  return local.emplace(stored.Template, scope_count);
}

RawField TemplateIdField(uint64_t id) {
  static const translate::Binding* const binding = translate::Bind(kTemplateIdKey, "");
  return RawField{kTemplateIdKey, id, false, {}, "", "", binding};
}

std::optional<Record> Netflow9Options(std::span<const RawField> fields, uint64_t template_id,
                                      const flow::Datagram& datagram) {
  const Conf& conf = datagram.conf();
  Record record(datagram.shared_base());
  // The first field (as a rule the first scope field) is routed but never
  // translated.
  Record options;
  if (fields.size() > 1) translate::Translate(options, fields.subspan(1), conf);
  bool stored = false;
  Scan(fields, options, datagram.sender().IP, datagram.exporter_text(), datagram.components(),
       stored);
  if (stored) return std::nullopt;
  return Emit(std::move(record), options, template_id, conf);
}

std::optional<Record> IpfixOptions(std::span<const RawField> scope,
                                   std::span<const RawField> option, uint64_t template_id,
                                   const flow::Datagram& datagram) {
  const Conf& conf = datagram.conf();
  const cached::Components& components = datagram.components();
  Record record(datagram.shared_base());
  Record options;
  translate::Translate(options, option, conf);
  const net::IPAddr& address = datagram.sender().IP;
  const std::string& exporter = datagram.exporter_text();
  bool stored = false;
  Scan(scope, options, address, exporter, components, stored);
  if (!stored) Scan(option, options, address, exporter, components, stored);
  if (stored) return std::nullopt;
  // Scope keys replace option keys of the same name.
  translate::Translate(options, scope, conf);
  return Emit(std::move(record), options, template_id, conf);
}

}  // namespace ostrel::decoder::nflow::templated
