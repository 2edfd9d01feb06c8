#pragma once

#include <span>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/decode/fields.h"
#include "decoder/nflow/record.h"

namespace ostrel::decoder::nflow::decode {

// Completes one flow record in place after translation, guided by each raw
// field's enrichment kind, with the caches of `components`. Called once per
// flow record (never for options records) with the same fields Translate
// got; reports nothing to its caller.
//
// The caches it reads are not part of the bundle yet, so for now the pass
// leaves the record as translation wrote it.
void Enrich(Record& record, std::span<const RawField> fields, const Conf& conf,
            const cached::Components& components);

}  // namespace ostrel::decoder::nflow::decode
