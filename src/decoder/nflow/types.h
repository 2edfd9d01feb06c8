#pragma once

// The record's names as the decoders spell them. The record itself lives
// below every stage (record/); decoding, translation, enrichment and the
// decoder's caches build and read records all the time, so they name its
// types without a prefix.

#include "record/record.h"

namespace ostrel::decoder::nflow {

using record::Bytes;
using record::EntryKey;
using record::get_if;
using record::holds_alternative;
using record::InternKey;
using record::IPAddr;
using record::Key;
using record::KeyPaths;
using record::Record;
using record::RecordBatch;
using record::RecordEntry;
using record::SharedBatch;
using record::Strings;
using record::Text;
using record::Uints;
using record::Value;
using record::visit;

}  // namespace ostrel::decoder::nflow
