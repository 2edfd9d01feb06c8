#pragma once

// The record layouts of the exports whose format never changes: the headers
// and flow records of NetRuzu v1, v5, v6 and v7 and the message headers of
// NetRuzu v9 and IPFIX. Offsets count from the first byte behind the 16-bit
// version word, which the decoding entry has already read.
//
// Header layouts are read into plain maps, so only their lengths, transforms
// and names matter. Flow-record layouts carry the translation and enrichment
// kinds that go with every value.
//
// The layouts are built before main() runs and only read afterwards; code
// that runs during static initialisation must not read them.

#include "decoder/nflow/template/template.h"

namespace ostrel::decoder::nflow::templates {

extern const Template Nf1Header;    // 14 bytes
extern const Template Nf5Header;    // 22 bytes
extern const Template Nf6Header;    // 22 bytes, the fields of Nf5Header
extern const Template Nf7Header;    // 22 bytes
extern const Template Nf9Header;    // 18 bytes
extern const Template IpfixHeader;  // 14 bytes

extern const Template Nf1RuzuRecord;  // 48 bytes
extern const Template Nf5RuzuRecord;  // 48 bytes
extern const Template Nf6RuzuRecord;  // 52 bytes
extern const Template Nf7RuzuRecord;  // 52 bytes

}  // namespace ostrel::decoder::nflow::templates
