/*
 * Runs the port, application id, interface and biflow rows on single values and compares the
 * resulting record with the expected one. ServicePorts replaces the handler in a copy of the row,
 * so that names come from a two-entry fixture table; two separate tests then use the built-in
 * service table. AppIds covers the byte form of application ids. PortKinds covers the remaining
 * kinds with the rows as PortRows gives them, and can start from a record that already has
 * entries.
 */
#include <gtest/gtest.h>

#include "decoder/enum/fixture_table.h"
#include "decoder/enum/iana/iana.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows_testsupport.h"

namespace ostrel::decoder::nflow::translate {
namespace {

using testing::Row;
using testing::RunField;

// Keys are protocol, colon and port number. Each port is listed for one protocol only, so 443 is
// found for TCP and missed for UDP, and 53 the other way round; a lookup that ignored the protocol
// would fail both miss cases.
constinit const enums::fixture::Texts kServices{{{"TCP:443", "https"}, {"UDP:53", "domain"}}};

// Has the parameter list of a row handler, so it can be stored in a row. The protocol and the
// table, which a handler is not passed, are fixed in the call.
void TcpWithFixture(Record& record, const RawField& field, const Binding& bound,
                    const TranslateSettings& settings) {
  ServicePortWith(record, field, bound, settings, "TCP", kServices);
}
// The protocol text serves twice: in the key "UDP:53" for the lookup and in the fallback name
// "UDP/443" when the table has no entry.
void UdpWithFixture(Record& record, const RawField& field, const Binding& bound,
                    const TranslateSettings& settings) {
  ServicePortWith(record, field, bound, settings, "UDP", kServices);
}

// One port value with its setting. There is no seed here: the expected record holds just what the
// handler itself writes.
struct PortCase {
  std::string name;
  std::string_view kind;
  Value value;
  std::string_view keep_ids;
  Record want;
};

class ServicePorts : public ::testing::TestWithParam<PortCase> {};

// The expected name is the table's text on a hit, and the protocol, a slash and the number on a
// miss.
TEST_P(ServicePorts, NameOrProtocolAndNumber) {
  const PortCase& c = GetParam();
  // Taken by value, so that the new handler stays in this test and the table behind PortRows is
  // not touched. The suffixes .id and .name still come from the real row.
  Handling row = Row(PortRows(), c.kind);
  // Any kind other than tcp_l4_port gets the UDP handler, so a case with a third kind would run as
  // UDP without an error.
  row.handle = c.kind == "tcp_l4_port" ? TcpWithFixture : UdpWithFixture;
  EXPECT_EQ(RunField(row, "ruzu.dst.l4.port", c.value, c.keep_ids), c.want);
}

// The number is kept under "default" as well as "all" and goes only under "none", unlike the
// biflow label row, which writes its number only under "all". Port 0 and a text value write
// nothing. The largest 64-bit number appears in full in the fallback name, so the value is not cut
// to the 16 bits of a real port.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServicePorts,
    ::testing::Values(
        PortCase{"tcp_known",
                 "tcp_l4_port",
                 uint64_t{443},
                 "default",
                 {{"ruzu.dst.l4.port.id", uint64_t{443}},
                  {"ruzu.dst.l4.port.name", std::string("https")}}},
        PortCase{"udp_reads_only_udp_keys",
                 "udp_l4_port",
                 uint64_t{443},
                 "default",
                 {{"ruzu.dst.l4.port.id", uint64_t{443}},
                  {"ruzu.dst.l4.port.name", std::string("UDP/443")}}},
        PortCase{"tcp_reads_only_tcp_keys",
                 "tcp_l4_port",
                 uint64_t{53},
                 "default",
                 {{"ruzu.dst.l4.port.id", uint64_t{53}},
                  {"ruzu.dst.l4.port.name", std::string("TCP/53")}}},
        PortCase{"udp_known",
                 "udp_l4_port",
                 uint64_t{53},
                 "all",
                 {{"ruzu.dst.l4.port.id", uint64_t{53}},
                  {"ruzu.dst.l4.port.name", std::string("domain")}}},
        PortCase{"none_keeps_only_the_name",
                 "tcp_l4_port",
                 uint64_t{443},
                 "none",
                 {{"ruzu.dst.l4.port.name", std::string("https")}}},
        PortCase{"zero_writes_nothing", "tcp_l4_port", uint64_t{0}, "default", {}},
        PortCase{"largest_port_number",
                 "udp_l4_port",
                 uint64_t{18446744073709551615u},
                 "none",
                 {{"ruzu.dst.l4.port.name", std::string("UDP/18446744073709551615")}}},
        PortCase{"text_writes_nothing", "tcp_l4_port", std::string("443"), "default", {}}),
    [](const auto& info) { return info.param.name; });

// The registry names port 40000 (UDP too), so an unregistered port is taken
// from the dynamic range, which the registry never assigns.
TEST(ServicePorts, UnregisteredPortOfTheBuiltInTable) {
  // Checks the premise first. If the table had a name for this port, the fallback below would not
  // be reached, and the assertion ends the test with the true cause instead of a confusing
  // mismatch.
  ASSERT_FALSE(enums::iana::ServiceNames.Contains("UDP:50000"));
  // Runs the row with its own handler, so this also checks that udp_l4_port is bound to the UDP
  // protocol. No setting is passed, and with the default of RunField the number is kept.
  EXPECT_EQ(RunField(Row(PortRows(), "udp_l4_port"), "ruzu.src.l4.port", uint64_t{50000}),
            (Record{{"ruzu.src.l4.port.id", uint64_t{50000}},
                    {"ruzu.src.l4.port.name", std::string("UDP/50000")}}));
}

TEST(ServicePorts, RegisteredPortOfTheBuiltInTable) {
  // The built-in table already has protocol and port in its text, while the fixture has plain
  // "https". Both are written as the table gives them, so the handler adds nothing to a name it
  // finds.
  EXPECT_EQ(RunField(Row(PortRows(), "tcp_l4_port"), "ruzu.dst.l4.port", uint64_t{443}, "none"),
            (Record{{"ruzu.dst.l4.port.name", std::string("https (TCP/443)")}}));
}

// One application id with its setting. The value is normally a byte array; one case passes a
// number to show that another type is turned down.
struct AppCase {
  std::string name;
  Value value;
  std::string_view keep_ids;
  Record want;
};

class AppIds : public ::testing::TestWithParam<AppCase> {};

TEST_P(AppIds, EngineAndTextForm) {
  const AppCase& c = GetParam();
  // The field is called "app", so the suffixes of the row give app.class.id, app.class.name and
  // app.id.
  EXPECT_EQ(RunField(Row(PortRows(), "app_id"), "app", c.value, c.keep_ids), c.want);
}

// The first byte is the engine and the rest is the selector, read with the most significant byte
// first: 0x0D 00 01 C5 is engine 13 and 0x01C5 = 453, written "13..453". Engine 20 has four bytes
// of enterprise number in between, so its text has three parts, "20..9..12". An unknown engine
// still gets its text. Bytes that are all 0 write nothing, yet a 0 engine with a nonzero selector
// is decoded. With the engine byte alone, "none" leaves only the class name.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppIds,
    ::testing::Values(
        AppCase{"engine_and_selector",
                Bytes{0x03, 0x00, 0x50},
                "default",
                {{"app.class.name", std::string("IANA-L4")}, {"app.id", std::string("3..80")}}},
        AppCase{"engine_kept_under_all",
                Bytes{0x0D, 0x00, 0x01, 0xC5},
                "all",
                {{"app.class.id", uint64_t{13}},
                 {"app.class.name", std::string("PANA-L7")},
                 {"app.id", std::string("13..453")}}},
        AppCase{
            "enterprise_engine",
            Bytes{0x14, 0x00, 0x00, 0x00, 0x09, 0x0C},
            "default",
            {{"app.class.name", std::string("PANA-L7-PEN")}, {"app.id", std::string("20..9..12")}}},
        AppCase{"engine_alone_has_an_empty_text",
                Bytes{0x03},
                "default",
                {{"app.class.name", std::string("IANA-L4")}, {"app.id", std::string("")}}},
        AppCase{"none_drops_the_text",
                Bytes{0x03},
                "none",
                {{"app.class.name", std::string("IANA-L4")}}},
        AppCase{
            "unknown_engine",
            Bytes{0x63, 0x05},
            "default",
            {{"app.class.name", std::string("unknown (99)")}, {"app.id", std::string("99..5")}}},
        AppCase{"leading_zero_engine_with_a_selector",
                Bytes{0x00, 0x01},
                "default",
                {{"app.class.name", std::string("Invalid")}, {"app.id", std::string("0..1")}}},
        AppCase{"nine_bytes", Bytes{3, 0, 0, 0, 0, 0, 0, 0, 80}, "all", {}},
        AppCase{"no_bytes", Bytes{}, "all", {}},
        AppCase{"only_zero_bytes", Bytes{0, 0, 0}, "all", {}},
        AppCase{"a_number_is_no_identifier", uint64_t{3}, "all", {}}),
    [](const auto& info) { return info.param.name; });

// Adds two things to the earlier case types: the field name, because some handlers build their
// keys from it, and a record to start from.
struct ValueCase {
  std::string name;
  // The cubro and viptela kinds need no table: the name is a fixed prefix and the number, and 0 is
  // treated like any other id. A text value gives no name, though its .id is still kept under
  // "all".
  std::string_view kind;
  // Part of the key for the interface kinds: "out" gives ruzu.out.netif.index, and a name that is
  // neither "in" nor "out" is used in the same way. The cognitix kinds write to app.id and
  // app.proto.id whatever the field is called, hence the name "ignored" in their cases.
  std::string_view field;
  Value value;
  std::string_view keep_ids;
  // Shows what a handler does to existing entries. In cognitix_zero the text under app.id is
  // replaced by a number. In biflow_arbitrary_leaves_the_server the earlier ruzu.isServer must
  // survive, as only directions 1 and 2 set it, to "destination" and "source".
  Record seed;
  Record want;
};

class PortKinds : public ::testing::TestWithParam<ValueCase> {};

TEST_P(PortKinds, Write) {
  const ValueCase& c = GetParam();
  // Uses the rows unchanged, so the biflow names come from the built-in IANA table and a change to
  // its texts shows up here.
  EXPECT_EQ(RunField(Row(PortRows(), c.kind), c.field, c.value, c.keep_ids, c.seed), c.want);
}

// The top two bits of the 32-bit word are the format and the lower 30 the value: 0x40000064 is
// format 1 with 0x64 = 100, which is written as a VLAN id.
constexpr uint64_t kFormat1Vlan100 = 0x40000064;

// Interface format 0 is an index, 1 a VLAN and 2 an entity; 3 writes nothing. The packed form
// takes the format from bits 30 and 31, so 0x3FFFFFFF is the largest index, and a value wider than
// 32 bits writes nothing. The expanded form has the format in the upper 32 bits and keeps the
// lower 32 whole: 2 << 32 | 9 is entity 9, as the shift binds tighter than the or. For cognitix,
// 1230045 divided by 10000 is application 123, and the remainder 45 is the protocol; the split is
// made under "none" too.
INSTANTIATE_TEST_SUITE_P(Cases, PortKinds,
                         ::testing::Values(
                             // Vendor application ids: no table, 0 not skipped.
                             ValueCase{"cubro_zero",
                                       "cubro_app_id",
                                       "app",
                                       uint64_t{0},
                                       "default",
                                       {},
                                       {{"app.name", std::string("cubro: 0")}}},
                             ValueCase{"viptela_under_all",
                                       "viptela_app_id",
                                       "app",
                                       uint64_t{77},
                                       "all",
                                       {},
                                       {{"app.id", uint64_t{77}},
                                        {"app.name", std::string("viptela: 77")}}},
                             ValueCase{"cubro_text_keeps_only_the_id",
                                       "cubro_app_id",
                                       "app",
                                       std::string("x"),
                                       "all",
                                       {},
                                       {{"app.id", std::string("x")}}},
                             // Packed application and protocol, under absolute keys.
                             ValueCase{"cognitix_split",
                                       "cognitix_dpi_class",
                                       "ignored",
                                       uint64_t{123 * 10000 + 45},
                                       "none",
                                       {},
                                       {{"app.id", uint64_t{123}}, {"app.proto.id", uint64_t{45}}}},
                             ValueCase{"cognitix_below_ten_thousand",
                                       "cognitix_dpi_ssl_class",
                                       "ignored",
                                       uint64_t{9999},
                                       "default",
                                       {},
                                       {{"app.id", uint64_t{0}}, {"app.proto.id", uint64_t{9999}}}},
                             ValueCase{"cognitix_zero",
                                       "cognitix_dpi_class",
                                       "ignored",
                                       uint64_t{0},
                                       "default",
                                       {{"app.id", std::string("3..80")}},
                                       {{"app.id", uint64_t{0}}, {"app.proto.id", uint64_t{0}}}},
                             // sRuzu interface formats.
                             ValueCase{"netif_index",
                                       "sflow_netif_format_value",
                                       "out",
                                       uint64_t{5},
                                       "default",
                                       {},
                                       {{"ruzu.out.netif.index", uint64_t{5}}}},
                             ValueCase{"netif_vlan",
                                       "sflow_netif_format_value",
                                       "in",
                                       kFormat1Vlan100,
                                       "default",
                                       {},
                                       {{"ruzu.in.vlan.tag.id", uint64_t{100}}}},
                             ValueCase{"netif_entity",
                                       "sflow_netif_format_value",
                                       "in",
                                       uint64_t{0x80000007},
                                       "default",
                                       {},
                                       {{"ruzu.in.device.entity.index", uint64_t{7}}}},
                             ValueCase{"netif_format3",
                                       "sflow_netif_format_value",
                                       "in",
                                       uint64_t{0xC0000001},
                                       "default",
                                       {},
                                       {}},
                             ValueCase{"netif_wider_than_32_bits",
                                       "sflow_netif_format_value",
                                       "in",
                                       uint64_t{0x100000001},
                                       "default",
                                       {},
                                       {}},
                             ValueCase{"netif_other_name",
                                       "sflow_netif_format_value",
                                       "port",
                                       uint64_t{0x3FFFFFFF},
                                       "default",
                                       {},
                                       {{"ruzu.port.netif.index", uint64_t{0x3FFFFFFF}}}},
                             ValueCase{"expand_entity",
                                       "sflow_netif_format_value_expand",
                                       "out",
                                       uint64_t{2} << 32 | 9,
                                       "default",
                                       {},
                                       {{"ruzu.out.device.entity.index", uint64_t{9}}}},
                             ValueCase{"expand_keeps_32_bits",
                                       "sflow_netif_format_value_expand",
                                       "in",
                                       uint64_t{1} << 32 | 0xFFFFFFFF,
                                       "default",
                                       {},
                                       {{"ruzu.in.vlan.tag.id", uint64_t{0xFFFFFFFF}}}},
                             ValueCase{"expand_format3",
                                       "sflow_netif_format_value_expand",
                                       "in",
                                       uint64_t{3} << 32 | 1,
                                       "default",
                                       {},
                                       {}},
                             // Biflow direction: the server side, then the label pattern.
                             ValueCase{"biflow_initiator",
                                       "biflow_direction",
                                       "biflow",
                                       uint64_t{1},
                                       "default",
                                       {},
                                       {{"ruzu.isServer", std::string("destination")},
                                        {"biflow.name", std::string("Initiator")}}},
                             ValueCase{"biflow_reverse_initiator",
                                       "biflow_direction",
                                       "biflow",
                                       uint64_t{2},
                                       "all",
                                       {},
                                       {{"ruzu.isServer", std::string("source")},
                                        {"biflow.name", std::string("Reverse Initiator")},
                                        {"biflow.id", uint64_t{2}}}},
                             ValueCase{"biflow_arbitrary_leaves_the_server",
                                       "biflow_direction",
                                       "biflow",
                                       uint64_t{0},
                                       "default",
                                       {{"ruzu.isServer", std::string("source")}},
                                       {{"ruzu.isServer", std::string("source")},
                                        {"biflow.name", std::string("Arbitrary")}}},
                             ValueCase{"biflow_perimeter_leaves_the_server",
                                       "biflow_direction",
                                       "biflow",
                                       uint64_t{3},
                                       "default",
                                       {},
                                       {{"biflow.name", std::string("Perimeter")}}},
                             ValueCase{"biflow_unknown",
                                       "biflow_direction",
                                       "biflow",
                                       uint64_t{9},
                                       "none",
                                       {},
                                       {{"biflow.name", std::string("unknown (9)")}}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
