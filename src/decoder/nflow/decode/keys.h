#pragma once

// The handlings of the translation kinds that are more than a plain label
// lookup, grouped by what they write. Each is registered under its kind in
// the one translation table (translate_table.cpp).

#include "decoder/nflow/decode/handling.h"

namespace ostrel::decoder::nflow::decode::keys {

// Addresses and AS numbers (keys_address.cpp).
void IpAddrNonzero(Record&, const RawField&, const Binding&, const TranslateSettings&);
void Asn(Record&, const RawField&, const Binding&, const TranslateSettings&);

// Text and address formats (keys_text.cpp).
void IpSubnetMaskSize(Record&, const RawField&, const Binding&, const TranslateSettings&);

// Ports and interfaces (keys_port.cpp).
void L4Port(Record&, const RawField&, const Binding&, const TranslateSettings&);
void IfIndex(Record&, const RawField&, const Binding&, const TranslateSettings&);

// Numeric scaling (keys_numeric.cpp).
void BytesB(Record&, const RawField&, const Binding&, const TranslateSettings&);

// Durations (keys_time.cpp).
void TicksMs(Record&, const RawField&, const Binding&, const TranslateSettings&);

// Flag lists (keys_flags.cpp).
void TcpFlags(Record&, const RawField&, const Binding&, const TranslateSettings&);

// Type of service (keys_tos.cpp).
void IpTos(Record&, const RawField&, const Binding&, const TranslateSettings&);

}  // namespace ostrel::decoder::nflow::decode::keys
