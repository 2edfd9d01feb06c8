#pragma once

// The handlings of the text and address-format kinds: raw bytes as
// hexadecimal or UUID text, addresses as text, and values copied under a
// fixed suffix or dropped when empty ("ip_subnet_mask_size" is
// IpSubnetMaskSize of keys.h). A value of a type a kind does not format is
// written unchanged where the kind would have written its text.

#include "decoder/nflow/decode/handling.h"

namespace ostrel::decoder::nflow::decode::keys {

// record[name] = the bytes as lower-case hexadecimal, two digits a byte.
void OctetsHex(Record&, const RawField&, const Binding&, const TranslateSettings&);
// As OctetsHex, but a value of at most 8 bytes that are all zero (or none at
// all) writes nothing.
void OctetsHexNonzero(Record&, const RawField&, const Binding&, const TranslateSettings&);
// record[name] = the canonical UUID text of 16 bytes; bytes of another
// length unchanged.
void Uuid(Record&, const RawField&, const Binding&, const TranslateSettings&);
// keys[0] = the address as text, replacing any text already there.
void IpAddrString(Record&, const RawField&, const Binding&, const TranslateSettings&);
// keys[0] = the value unchanged.
void StoreUnderKey(Record&, const RawField&, const Binding&, const TranslateSettings&);
// record[name] = the text, unless it is empty.
void StringNonempty(Record&, const RawField&, const Binding&, const TranslateSettings&);

}  // namespace ostrel::decoder::nflow::decode::keys
