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
// For now the pass names mobile networks ("mobile.network.name" from the
// record's "mobile.country.code" and "mobile.network.code"); the caches the
// other kinds read are not part of the bundle yet.
void Enrich(Record& record, std::span<const RawField> fields, const Conf& conf,
            const cached::Components& components);

}  // namespace ostrel::decoder::nflow::decode
