/*
 * Ties six mobile and NAT field kinds to a handler, the key suffixes it writes and, for three of
 * them, an enum table for labels. MobileRows returns a view of the static array, so the caller
 * copies and owns nothing.
 */
#include "decoder/enum/3gpp/3gpp.h"
#include "decoder/enum/nokia/nokia.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows.h"

namespace ostrel::decoder::nflow::translate {
namespace {

namespace gpp3 = enums::gpp3;
namespace nokia = enums::nokia;

constinit const Handling kRows[] = {
    {"3gpp_mnc", Keep, {".code"}},
    {"3gpp_plmn", Keep, {".id"}},
    {"3gpp_uli", GppUli, {".type.name", ".type.id", ".loc.info"}, {&gpp3::UliType}},
    {"nokia_3gpp_timezone", NokiaTimezone, {".offset", ".dst"}, {&nokia::TimezoneDST}},
    {"nokia_aa_sess_dir", NokiaAaSessDir, {".name", ".id"}, {&nokia::AaSessionDirection}},
    Named("nokia_nat_sub_string", NokiaNatSubString),
};

}  // namespace

std::span<const Handling> MobileRows() {
  return kRows;
}

}  // namespace ostrel::decoder::nflow::translate
