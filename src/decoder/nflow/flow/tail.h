#pragma once

// The tail every flow record goes through once its fields are read, whatever
// its version: translation, the keys its decoder adds of its own, and
// enrichment, with one enrichment state for all the flow records of the
// datagram. Options records never come here.
//
// When the lookups of enrichment may wait on a name server (Gathers), the
// decoder reads every flow record of the datagram ahead (Gather) before it
// builds any: their lookups then wait together, and the datagram waits about
// one lookup's time limit however many records it holds.

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "decoder/nflow/enrich/enrich.h"
#include "decoder/nflow/flow/datagram.h"
#include "decoder/nflow/flow/gathered.h"
#include "decoder/nflow/raw_field.h"
#include "decoder/nflow/translate/direct.h"
#include "decoder/nflow/translate/translate.h"
#include "decoder/nflow/types.h"
#include "decoder/nflow/wire/fields.h"
#include "decoder/nflow/wire/program.h"

namespace ostrel::decoder::nflow::flow {

class FlowTail {
 public:
  // For the flow records of `datagram`, whose exporter is named by now.
  explicit FlowTail(Datagram& datagram)
      : datagram_(datagram),
        enrich_(datagram.conf(), datagram.components(), datagram.exporter_ip(),
                datagram.exporter_text(), datagram.scratch()),
        made_(datagram.scratch().made) {}
  FlowTail(const FlowTail&) = delete;
  FlowTail& operator=(const FlowTail&) = delete;

  // Whether the decoder reads the datagram's flow records ahead of building
  // them.
  bool Gathers() const { return enrich_.Gathers(); }

  // Starts the lookup of the datagram's exporter; nothing unless gathering.
  void BeginExporter() { enrich_.BeginExporter(datagram_.exporter_text()); }
  // Reads a record ahead: starts the lookups its fields need and keeps the
  // fields (moved out of `fields`) as the next record's.
  void Gather(RawFields& fields) {
    enrich_.Begin(fields);
    gathered_.Add(fields);
  }
  size_t GatheredCount() const { return gathered_.size(); }
  // The fields of the `i`th record read ahead, into `out`.
  void TakeGathered(size_t i, RawFields& out) { gathered_.Take(i, out); }
  void ClearGathered() { gathered_.Clear(); }

  // Writes the attributes of the datagram's exporter into `base`, the base
  // record of flow records.
  void Exporter(Record& base) { enrich_.Exporter(base); }

  // Completes `record`, whose fields `fields`, read by `layout`, are
  // translated already (translate/direct.h): lets `extra` add the
  // decoder's own keys and enriches it.
  // `names`, when not 0, tells the names and kinds of `fields` apart
  // (wire::EnrichedFields::Names).
  // `made`: the record holds the keys it was made of through made_.keys, no
  // more.
  template <typename Extra>
  void CompleteTranslated(Record& record, const wire::BoundLayout& layout,
                          std::span<const RawField> fields, Extra&& extra, uint64_t names = 0,
                          bool made = false) {
    const Conf& conf = datagram_.conf();
    extra(record);
    // Records of one shape mostly hold the same keys: enrichment binds its
    // steps to them once, and checks them (enrich/plan.h).
    Record::PathPoint point;
    bool same_keys = false;
    if (conf.EnrichEnable) point = ShapeOf(record, layout, made, same_keys);
    ++done_;
    layout.NoteKeys(enrich::Enrich(record, fields, conf, datagram_.components(), enrich_, point,
                                   names, same_keys));
  }

  // Appends to `records` the flow record of `fields`, read by `layout` and
  // translated straight into entries of its own on `base` (translate/
  // direct.h: `version_named` is DirectBase's answer, `hidden` the base
  // entries the record's replace), and completes it as CompleteTranslated
  // does. `entries` holds the decoder's keys that come before the
  // translated ones; `own` (a callable taking the entries) appends those
  // that come behind them, `extra` (taking the record) adds the rest.
  template <typename Own, typename Extra>
  void AppendDirect(RecordBatch& records, const Record::SharedBase& base, uint64_t hidden,
                    bool version_named, std::vector<Record::Entry>& entries,
                    const wire::BoundLayout& layout, std::span<const RawField> fields, Own&& own,
                    Extra&& extra) {
    translate::TranslateDirect(entries, fields, version_named, datagram_.conf().resolved);
    own(entries);
    Record& record =
        records.emplace_back(translate::DirectRecord{base, hidden, entries, made_.keys});
    CompleteTranslated(record, layout, fields, std::forward<Extra>(extra));
  }

  // As AppendDirect for a record of `layout`, compiled into its program
  // (wire/program.h), whose bytes are `bytes`: the program writes the
  // translated entries, and the record's fields are read only for
  // enrichment, as far as it reads them.
  template <typename Own>
  void AppendProgram(RecordBatch& records, const Record::SharedBase& base, uint64_t hidden,
                     bool version_named, std::vector<Record::Entry>& entries,
                     const wire::BoundLayout& layout, std::span<const uint8_t> bytes, Own&& own) {
    const Conf& conf = datagram_.conf();
    layout.Program()->Run(bytes.data(), entries, version_named, conf.resolved);
    own(entries);
    std::span<const RawField> read;
    if (conf.EnrichEnable) read = enriched_.Read(layout, bytes);
    Record& record =
        records.emplace_back(translate::DirectRecord{base, hidden, entries, made_.keys});
    CompleteTranslated(record, layout, read, [](Record&) {}, enriched_.Names(), true);
  }

  // Builds `record` from `fields`, read by `layout`: translates them, lets
  // `extra` (a callable taking the record) add the decoder's own keys, and
  // enriches it; the layout's hint learns how many keys the record took.
  template <typename Extra>
  void Complete(Record& record, const wire::BoundLayout& layout, std::span<const RawField> fields,
                Extra&& extra) {
    const Conf& conf = datagram_.conf();
    enrich_.Prefetch(fields);  // translation's work hides the wait
    // Records of one layout mostly write the same keys in the same order:
    // each finds them where the records before it did, without searching.
    record.Follow(datagram_.scratch().translation_paths, &layout);
    translate::Translate(record, fields, conf);
    extra(record);
    // Records at one point of the paths hold the same keys: enrichment
    // binds its steps to them once (enrich/plan.h).
    const Record::PathPoint point = record.PathMark();
    record.Unfollow();
    ++done_;
    layout.NoteKeys(enrich::Enrich(record, fields, conf, datagram_.components(), enrich_, point));
  }

 private:
  // The Record::ShapePoint of `record`, of `layout`. One `made` (see
  // CompleteTranslated) of the layout, base shape, hidden base entries and
  // keys of the last such record of the task is at its point, and
  // `same_keys` tells whether that record was of this base and the last one
  // enriched: this one holds its keys.
  Record::PathPoint ShapeOf(const Record& record, const wire::BoundLayout& layout, bool made,
                            bool& same_keys) {
    const void* base = record.SharedBaseOf().get();
    if (base != shape_base_) {
      shape_base_ = base;
      base_shape_ = record.BaseShape();
    }
    const uint64_t hidden = record.HiddenBaseMask();
    const uint64_t changes = made_.keys.Changes();
    enrich::Scratch::MadeShape& last = made_.shape;
    if (made && last.point && last.layout == &layout && last.base_shape == base_shape_ &&
        last.hidden == hidden && last.changes == changes) {
      same_keys = last_base_ == base && last_enriched_ == done_;
    } else {
      const Record::PathPoint point = record.ShapePoint(&layout, base_shape_);
      if (!made) return point;
      last = {point, &layout, base_shape_, hidden, changes};
    }
    last_base_ = base;
    last_enriched_ = done_ + 1;
    return last.point;
  }

  Datagram& datagram_;
  enrich::DatagramEnrichment enrich_;
  GatheredFields gathered_;
  wire::EnrichedFields enriched_;  // of the records of compiled layouts
  // The keys of the records translated straight into entries, and the shape
  // point of the last made, kept from datagram to datagram: an exporter's
  // records mostly keep their keys.
  enrich::Scratch::MadeRecords& made_;
  // The base whose BaseShape is base_shape_: records of the datagram share
  // a few bases, which live as long as they do.
  const void* shape_base_ = nullptr;
  uint64_t base_shape_ = 0;
  // The base of the last record made, and the records enriched up to it,
  // it included.
  const void* last_base_ = nullptr;
  uint64_t last_enriched_ = 0;
  uint64_t done_ = 0;  // the records enriched so far
};

}  // namespace ostrel::decoder::nflow::flow
