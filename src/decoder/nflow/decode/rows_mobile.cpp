/*
 * Ties mobile-network kinds to their handlers, key suffixes and label tables; MobileRows lends the
 * constant rows out as a span.
 */
#include "decoder/enum/3gpp/3gpp.h"
#include "decoder/enum/nokia/nokia.h"
#include "decoder/nflow/decode/keys_more.h"
#include "decoder/nflow/decode/rows_more.h"

namespace ostrel::decoder::nflow::decode {
namespace {

namespace gpp3 = enums::gpp3;
namespace nokia = enums::nokia;
namespace h = handlers;

// A row without suffixes, such as nokia_nat_sub_string, leaves the key slots empty, so its binding
// carries just the field's own name.
constinit const Handling kRows[] = {
    {"3gpp_mnc", h::KeepAsIs, {".code"}},
    {"3gpp_plmn", h::KeepAsIs, {".id"}},
    {"3gpp_uli", h::GppUli, {".type.name", ".type.id", ".loc.info"}, {&gpp3::UliType}},
    {"nokia_3gpp_timezone", h::NokiaTimezone, {".offset", ".dst"}, {&nokia::TimezoneDST}},
    {"nokia_aa_sess_dir", h::NokiaAaSessDir, {".name", ".id"}, {&nokia::AaSessionDirection}},
    {"nokia_nat_sub_string", h::NokiaNatSubString, {}},
};

}  // namespace

std::span<const Handling> MobileRows() {
  return kRows;
}

}  // namespace ostrel::decoder::nflow::decode
