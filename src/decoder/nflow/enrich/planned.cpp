// The planned pass: the steps of the full pass, in its order, over the
// positions the plan of the record's point found (PlannedAccess). A record
// that comes to something the plan does not bind (a user key among an
// address's attributes, an application) is handed to the full pass at
// that field, which goes on by search from where the planned pass stopped:
// both write the same entries.

#include "decoder/nflow/enrich/access.h"
#include "decoder/nflow/enrich/enrich_steps.h"
#include "decoder/nflow/enrich/pass.h"
#include "decoder/nflow/enrich/scratch.h"

namespace ostrel::decoder::nflow::enrich {

size_t RunPlanned(Record& record, std::span<const RawField> fields, const EnrichPlan& plan,
                  const Conf& conf, const cached::Components& components,
                  DatagramEnrichment& datagram) {
  Scratch& scratch = datagram.scratch();
  Pass pass;
  // 1. The exporter's own attributes: in the base already, for a record
  // that names the datagram's exporter.
  if (!datagram.ExporterInBase(record, plan)) {
    scratch.plans().HandedOver();
    record.Follow(scratch.paths);
    datagram.ExporterOf(record);
    return ContinueFull(record, fields, 0, pass, conf, components, datagram);
  }
  EnrichPlans& plans = scratch.plans();
  PlannedAccess a(record, plan, plans.frame, !conf.resolved.keep_all);
  // 2. Each field by its enrichment tag, in list order.
  for (const EnrichPlan::Field& planned : plan.Fields()) {
    const RawField& field = fields[planned.index];
    const Binding& bound = planned.binding;
    switch (bound.block) {
      case Block::kIPAddr:
        if (!AddressField(a, field, bound.role(), PlannedKeys<AttrSlots>{planned.attrs}, conf,
                          components, datagram, scratch, datagram.text_buffer())) {
          scratch.plans().HandedOver();
          a.PutBackProto();
          return ContinueFull(record, fields, planned.index, pass, conf, components, datagram);
        }
        break;
      case Block::kPort:
        NamePort(a, field, bound, PlannedKeys<PlannedPortKeys>{planned.port}, scratch,
                 pass.srcPortNamed, pass.dstPortNamed);
        break;
      case Block::kIfIndex:
      case Block::kSflowNetif:
      case Block::kSflowNetifExpand:
        NameInterface(a, field, bound, PlannedKeys<NetifSlots>{planned.netif}, conf, components,
                      scratch);
        break;
      default:
        break;
    }
  }
  plans.NotePlanned();
  return EndPass(record, conf, FinishSteps(a, conf, components, datagram, pass));
}

}  // namespace ostrel::decoder::nflow::enrich
