#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/enrich/binding.h"
#include "decoder/nflow/enrich/scratch.h"
#include "decoder/nflow/raw_field.h"
#include "decoder/nflow/types.h"
#include "ipaddr/enrichipaddr/enrichipaddr.h"
#include "net/addr.h"

namespace ostrel::decoder::nflow::enrich {

class EnrichPlan;

// What the enrichment of one datagram's flow records shares. The exporter
// is the same for all of them, so its attributes are looked up once and
// written into the base record they start from; the addresses of their
// fields are looked up as one batch of the IP-address service. A decoder
// makes one for each datagram and keeps it while it enriches the
// datagram's records; it is not shared between tasks.
//
// When a lookup may wait on a name server (Gathers), the decoder tells it
// every address of the datagram before it enriches any record (BeginExporter,
// Begin), so that the misses among them wait together, and the datagram
// waits about one lookup's time limit however many it holds.
class DatagramEnrichment {
 public:
  // For the records of a datagram whose exporter is `exporter_ip`, of text
  // `exporter_text`, as the records name it unless they name another; with
  // the scratch of the decoder task.
  DatagramEnrichment(const Conf& conf, const cached::Components& components,
                     const net::IPAddr& exporter_ip, std::string_view exporter_text,
                     Scratch& scratch)
      : DatagramEnrichment(conf, components, scratch) {
    has_exporter_ = true;
    exporter_.assign(exporter_text);
    export_ip_ = exporter_ip;
  }
  // For records enriched on their own, whose exporter is only known from
  // each record.
  DatagramEnrichment(const Conf& conf, const cached::Components& components, Scratch& scratch)
      : conf_(conf),
        components_(components),
        scratch_(scratch),
        gathers_(conf.EnrichEnable && components.EnrichIPaddr != nullptr &&
                 components.EnrichIPaddr->Waits()),
        asn_lookup_preferred_(conf.EnrichAsnPref == "lookup") {}
  DatagramEnrichment(const DatagramEnrichment&) = delete;
  DatagramEnrichment& operator=(const DatagramEnrichment&) = delete;

  // Whether the decoder reads a datagram's flow records ahead of enriching
  // them, telling this their addresses first.
  bool Gathers() const { return gathers_; }
  // Starts the lookup of the exporter `address` (its text), which the
  // records' base or the records themselves will get.
  void BeginExporter(std::string_view address);
  // Starts the lookups of the addresses that enriching a record of
  // `fields` looks up.
  void Begin(std::span<const RawField> fields);

  // Writes the attributes of the datagram's exporter into `base`, a base
  // record of flow records (never of options records, which are not
  // enriched). Does nothing with enrichment off or no exporter given.
  void Exporter(Record& base);

  // Starts loading what the lookups of the address fields among `fields`
  // will read; called before translation, whose work hides the wait.
  void Prefetch(std::span<const RawField> fields);

 // What the steps of the pass share of the datagram.
  Scratch& scratch() const { return scratch_; }
  ipaddr::enrichipaddr::EnrichIPaddr::Batch& Lookups();
  cached::samplerate::SampleRateMemo& sample_rates() { return sampleRate_; }
  std::string& text_buffer() { return text_; }
  // Whether a looked-up AS attribute replaces the flow's own.
  bool asn_lookup_preferred() const { return asn_lookup_preferred_; }
  // The exporter step for one record: nothing more when the base carries
  // the attributes of the address the record names.
  void ExporterOf(Record& record);
  // Whether the exporter step leaves `record`, of the point of `plan`,
  // as it is: the address it names is the datagram's, and its base holds
  // what the exporter's attributes wrote. The same for every record of one
  // base and point: found once a datagram.
  bool ExporterInBase(const Record& record, const EnrichPlan& plan);
  // Whether `record` holds the keys `plan` was bound to (EnrichPlan::Holds);
  // the base's are compared once a datagram. `known`: the record holds the
  // keys of the one enriched before it, which held them.
  bool HoldsPlanned(const Record& record, const EnrichPlan& plan, bool known = false);
  // The serial of the plan whose keys the record enriched last held, or 0;
  // forgotten until the next record holds a plan's.
  uint64_t TakeHeld() { return std::exchange(held_, 0); }
  // The exporter's address as the option-data caches key it, for the
  // address text `text`: the datagram's own is known, another is parsed.
  const net::IPAddr& ExportIP(std::string_view text);

 private:
  const Conf& conf_;
  const cached::Components& components_;
  Scratch& scratch_;
  const bool gathers_;
  const bool asn_lookup_preferred_;
  cached::samplerate::SampleRateMemo sampleRate_;
  std::optional<ipaddr::enrichipaddr::EnrichIPaddr::Batch> lookups_;
  bool has_exporter_ = false;  // the datagram's exporter was given
  std::string exporter_;       // its text
  net::IPAddr export_ip_;      // its address
  bool exporter_known_ = false;                    // a base was enriched for it
  std::vector<std::pair<Key, Value>> attributes_;  // what that wrote into the base
  net::IPAddr other_ip_;   // of a record that names another exporter
  std::string text_;       // an address field's text
  // What ExporterInBase and HoldsPlanned found for a base (which lives as
  // long as the datagram's records) and a plan (by its serial: a plan
  // dropped within the datagram may leave its address to another).
  struct Held {
    const void* base = nullptr;
    uint64_t plan = 0;
    bool yes = false;
  };
  Held exporter_held_;
  Held shape_held_;
  uint64_t held_ = 0;  // see TakeHeld
};

// Completes one flow record in place after translation, guided by each raw
// field's enrichment kind, with the caches of `components`. Called once per
// flow record (never for options records) with the same fields Translate
// got; never fails. With enrichment off the record is left exactly as
// translation wrote it. The record's key index is released at the end: it
// is built.
//
// Returns the most keys of its own the record held during the pass (its
// last steps remove keys), so that the decoder reserves room for them in
// the next record of the layout.
//
// A record at `point` of its layout's translation paths is enriched by the
// plan of that point when there is one (plan.h): with the same result.
// `names`, when not 0, tells the names and kinds of `fields` from those of
// any other fields: the plan's check of them is made once for them all.
// `same_keys`: the record holds the keys, in order, of the record enriched
// with `datagram` just before it, so that its check of them is skipped when
// that one held its plan's.
size_t Enrich(Record& record, std::span<const RawField> fields, const Conf& conf,
              const cached::Components& components, DatagramEnrichment& datagram,
              Record::PathPoint point = {}, uint64_t names = 0, bool same_keys = false);
// The same for a record enriched on its own, with a scratch of its own.
size_t Enrich(Record& record, std::span<const RawField> fields, const Conf& conf,
              const cached::Components& components);

// The binding of `field`: the one its reader bound, or one made now.
inline Binding BindingOf(const RawField& field) {
  return field.enrichment.bound() ? field.enrichment
                                : Bind(field.name, field.translate, field.enrich);
}

// The role an address plays in a flow, which decides the attributes it
// gets and where they go.
enum class IPaddrMode : uint8_t { kExporter, kEndpoint, kNexthop };

// Writes what the IP-address service knows of `address` (its text) into the
// record: under "ruzu.export" for the exporter, under `prefix` otherwise.
// "0.0.0.0" is never looked up.
void enrichIPaddr(ipaddr::enrichipaddr::EnrichIPaddr& service, std::string_view address,
                  IPaddrMode mode, Key prefix, Record& record, const Conf& conf);

// The same with the service's answer `attrs` for `address` in hand; the
// key rows are remembered in `scratch`.
void WriteIPaddrAttrs(const ipaddr::enrichipaddr::AttrMap& attrs, std::string_view address,
                      IPaddrMode mode, Key prefix, Record& record, const Conf& conf,
                      Scratch& scratch);

}  // namespace ostrel::decoder::nflow::enrich
