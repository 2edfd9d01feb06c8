#pragma once

// The per-field blocks of the enrichment pass for ports, applications,
// interfaces, operating-system versions and host processor counters.

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/enrich/binding.h"
#include "decoder/nflow/enrich/scratch.h"
#include "decoder/nflow/raw_field.h"
#include "decoder/nflow/types.h"

namespace ostrel::decoder::nflow::enrich {

// Runs the block of `field`'s enrichment tag when it is one of the port
// tags ("l4_port" and the seven tunnel, NAT and vendor port tags),
// "app_id", "if_index", "sflow_netif_format_value",
// "sflow_netif_format_value_expand", "nokia_device_os_ver" or
// "sflow_host_cpu"; any other tag does nothing. An "l4_port" field named
// "ruzu.src.l4.port" or "ruzu.dst.l4.port" sets `srcPortNamed` or
// `dstPortNamed` to whether its service has a name. A value of a type the
// block does not expect is left alone.
void EnrichField(Record& record, const RawField& field, const Conf& conf,
                 const cached::Components& components, bool& srcPortNamed, bool& dstPortNamed);
// The same with the field's binding in hand, the keys it writes and those
// of its lookups reused from `scratch`.
void EnrichField(Record& record, const RawField& field, const Binding& bound, const Conf& conf,
                 const cached::Components& components, Scratch& scratch, bool& srcPortNamed,
                 bool& dstPortNamed);

// What "sflow_host_cpu" runs: the processor shares of an sRuzu host CPU
// record, from its tick counts (EnrichSflowHostCpu; tests may replace it).
using HostCpuEnricher = void (*)(Record& record, const Conf& conf);
extern HostCpuEnricher EnrichHostCpu;

}  // namespace ostrel::decoder::nflow::enrich
