#pragma once

// The names the sources of this folder read sRuzu v5 with: the wire
// cursor, bound layouts and their reading, and big-endian numbers of any
// width. Included by those sources only, never by a header.

#include "decoder/nflow/wire/cursor.h"
#include "decoder/nflow/wire/fields.h"
#include "utils/bigbytes/bigbytes.h"

namespace ostrel::decoder::nflow::sflow5 {

using wire::BoundLayout;
using wire::Cursor;
using wire::decodeRawFields;

using utils::bigbytes::BigBytesToUint64;

}  // namespace ostrel::decoder::nflow::sflow5
