#pragma once

// The handlings behind the rows of rows_*.cpp: label kinds that write other
// keys than ".name" and ".id", kinds that keep or drop a code without a
// label, flag words and the option and bit-field decodings. Each reads the
// keys its row binds (bound.keys[i] = name + the row's i-th suffix) and the
// row's table and gate where it has them.

#include <cstdint>

#include "decoder/nflow/decode/handling.h"

namespace ostrel::decoder::nflow::decode::kinds {

// --- Label kinds (keys_labels.cpp) ----------------------------------------

// The label pattern, except that the codes listed write nothing at all: an
// exporter sends them for "no value", so they leave no trace in the record.
template <uint64_t... excluded>
void LabelExcept(Record& record, const RawField& field, const Binding& bound,
                 const TranslateSettings& settings) {
  const uint64_t* code = AsUint(field);
  if (code == nullptr || ((*code == excluded) || ...)) return;
  WriteLabel(record, bound, *code, bound.handling->table, bound.handling->gate, settings);
}

// The label pattern, but a miss writes the bare decimal code as the label.
// Keys: 0 label, 1 code.
void LabelOrDigits(Record&, const RawField&, const Binding&, const TranslateSettings&);

// keys[0] = the code, always; keys[1] = the label on a hit, nothing on a
// miss.
void CodeAndLabelOnHit(Record&, const RawField&, const Binding&, const TranslateSettings&);

// keys[0] = the label on a hit; a miss writes nothing, and the code is never
// kept.
void LabelOnHit(Record&, const RawField&, const Binding&, const TranslateSettings&);

// For a `Detail` table whose long text is the name records carry: keys[0] =
// the code, always; keys[1] = the entry's `Detail`, or the unknown text.
void CodeAndDetail(Record&, const RawField&, const Binding&, const TranslateSettings&);

// --- Identifier kinds (keys_ids.cpp) --------------------------------------

// Writes nothing: the field leaves no key.
void Drop(Record&, const RawField&, const Binding&, const TranslateSettings&);

// keys[0] = the value unchanged, of any type, whatever the settings.
void KeepValue(Record&, const RawField&, const Binding&, const TranslateSettings&);

// keys[0] = the value unchanged, of any type, when the row's gate keeps
// identifiers.
void KeepValueGated(Record&, const RawField&, const Binding&, const TranslateSettings&);

// keys[0] = the unsigned value when it is above 0 and the row's gate keeps
// identifiers; 0 means the exporter has no identifier to give.
void KeepNonzeroGated(Record&, const RawField&, const Binding&, const TranslateSettings&);

// --- Flag words (keys_flagwords.cpp) --------------------------------------
// Keys: 0 ".bits", 1 ".tags", unless a line says otherwise.

void VxlanFlags(Record&, const RawField&, const Binding&, const TranslateSettings&);
void FragFlags(Record&, const RawField&, const Binding&, const TranslateSettings&);
void IpFragFlags(Record&, const RawField&, const Binding&, const TranslateSettings&);
void LacpState(Record&, const RawField&, const Binding&, const TranslateSettings&);
void DnsFlags(Record&, const RawField&, const Binding&, const TranslateSettings&);
void DnsFlagsAa(Record&, const RawField&, const Binding&, const TranslateSettings&);
void DnsExtFlags(Record&, const RawField&, const Binding&, const TranslateSettings&);
void DnsExtFlagDo(Record&, const RawField&, const Binding&, const TranslateSettings&);
void Iec104ApciCntrlFormat(Record&, const RawField&, const Binding&, const TranslateSettings&);
void MysqlCapabilityFlags(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Keys: 0 "_mask"; the method list goes under the field's own name.
void FlowmonHttpMethodMask(Record&, const RawField&, const Binding&, const TranslateSettings&);
void Ipv4Options(Record&, const RawField&, const Binding&, const TranslateSettings&);
void Ipv6ExtHeader(Record&, const RawField&, const Binding&, const TranslateSettings&);

// NetScaler flag words.
void NetscalerRuzuFlags(Record&, const RawField&, const Binding&, const TranslateSettings&);
void NetscalerIcFlags(Record&, const RawField&, const Binding&, const TranslateSettings&);
void NetscalerIcNostoreFlags(Record&, const RawField&, const Binding&, const TranslateSettings&);
void NetscalerEmbedObjFeoFlags(Record&, const RawField&, const Binding&, const TranslateSettings&);
void NetscalerIcaFlags(Record&, const RawField&, const Binding&, const TranslateSettings&);
void NetscalerAccessInsightFlags(Record&, const RawField&, const Binding&,
                                 const TranslateSettings&);
void NetscalerAppflowFeatures(Record&, const RawField&, const Binding&, const TranslateSettings&);
void NetscalerVideoOptimizeAppFlags(Record&, const RawField&, const Binding&,
                                    const TranslateSettings&);
void NetscalerAppfwProfileFlags(Record&, const RawField&, const Binding&, const TranslateSettings&);

// --- Options and bit fields (keys_options.cpp) ----------------------------

// The TCP option kinds of a byte array, named by the row's table. Keys:
// 0 ".bits", 1 ".tags".
void TcpOptions(Record&, const RawField&, const Binding&, const TranslateSettings&);
// The anonymisation flags; the row's table names the stability class.
// Keys: 0 ".bits", 1 ".lor", 2 ".pma", 3 ".sc.id", 4 ".sc.name".
void AnonymFlags(Record&, const RawField&, const Binding&, const TranslateSettings&);
// The multicast flags; the row's table names the IPv6 scope. Keys:
// 0 ".v4.rsvd", 1 ".v6.transient", 2 ".v6.scope.id", 3 ".v6.scope.name".
void MulticastBits(Record&, const RawField&, const Binding&, const TranslateSettings&);

}  // namespace ostrel::decoder::nflow::decode::kinds
