#pragma once

// Tables of the "cert" source that field translation reads. They are declared here and hold no
// rows yet: cert.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::cert {

// Read by the translation kind "cert_dns_resp_sect".
extern const CodeTable DNSRespSection;

}  // namespace ostrel::decoder::enums::cert
