/*
 * Runs single fields through the protocol rows and compares the whole resulting record, so a
 * surplus or missing key fails as surely as a wrong value. In the parameterised suites a case
 * names a kind, Fixed fetches its row and puts small local tables behind the CoAP, database error
 * and sFlow kinds, and RunField binds that row and translates the value under the case's keep-IDs
 * setting. Other kinds read their real tables. The remaining tests check the built-in CoAP tables
 * and call UpperCase directly.
 */
#include <gtest/gtest.h>
#include <locale.h>

#include "decoder/enum/fixture_table.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows_testsupport.h"

namespace ostrel::decoder::nflow::translate {
namespace {

using testing::Row;
using testing::RunField;
using testing::WithTable;

// Keyed by the CoAP class, which is the code divided by 32. The gaps matter: codes 96 (class 3)
// and 256 (class 8) are used below as misses.
constinit const enums::fixture::Codes kClasses{{
    {0, "Request"},
    {2, "Success"},
    {4, "Client Error"},
    {5, "Server Error"},
}};

// Keyed by the low five bits of a class 0 code. Code 9 must stay without a row, as a case below
// expects it to be unknown.
constinit const enums::fixture::Codes kMethods{{{1, "GET"}, {2, "POST"}}};

// Keyed by class times 100 plus detail, not by the raw code: 69 is 2 * 32 + 5, so it is looked up
// as 205, and 132 is 4 * 32 + 4, so 404.
constinit const enums::fixture::Codes kResponses{{{205, "Content"}, {404, "Not Found"}}};

// Keys are text and compared exactly, which keeps the leading zeros of "00000" significant. The
// MySQL and PostgreSQL kinds share this one table.
constinit const enums::fixture::Texts kErrors{{
    {"00000", "successful_completion"},
    {"1045", "ER_ACCESS_DENIED_ERROR"},
}};

// Each row gives two texts for a code, the first written under .family and the second under
// .distro.
constinit const enums::fixture::Details kOs{{{0, "Unknown", "Unknown"}, {4, "Darwin", "macOS"}}};

// Read twice for each status value, once for the admin bit and once for the oper bit.
constinit const enums::fixture::Codes kStatus{{{0, "Down"}, {1, "Up"}}};

// Has the signature of a row's handler, so it can replace one, and adds the three tables as extra
// arguments. The coap_code row names no table of its own, so WithTable could not redirect it.
void CoapWithFixtures(Record& record, const RawField& field, const Binding& bound,
                      const TranslateSettings& settings) {
  CoapCodeWith(record, field, bound, settings, kClasses, kMethods, kResponses);
}
// Brings in the table through the handler for the same reason: the error code rows carry no table
// that could be swapped.
void ErrorsWithFixture(Record& record, const RawField& field, const Binding& bound,
                       const TranslateSettings& settings) {
  ErrorCodeWith(record, field, bound, settings, kErrors);
}

// The row of `kind`, reading the fixtures where its tables are not filled.
Handling Fixed(std::string_view kind) {
  // This is a copy, so the changes below leave the shared rows as they are. A kind without a row
  // is reported by Row as a test failure.
  Handling row = Row(ProtocolRows(), kind);
  if (kind == "coap_code") row.handle = CoapWithFixtures;
  if (kind == "mysql_error_code" || kind == "pgsql_error_code") row.handle = ErrorsWithFixture;
  // WithTable changes the table and keeps the handler and suffixes. The type of the fixture picks
  // the overload: kOs is installed as the details table, kStatus on the next line as the labels
  // table.
  if (kind == "sflow_host_os_name") row = WithTable(row, kOs);
  if (kind == "sflow_if_status") row = WithTable(row, kStatus);
  return row;
}

using Case = testing::KindCase;

// Holds no state of its own; the suites below instantiate it by protocol family and share its one
// test body.
class ProtocolKinds : public ::testing::TestWithParam<Case> {};

TEST_P(ProtocolKinds, Write) {
  const Case& c = GetParam();
  // The binding made inside RunField points at this row, so it has to be a local that outlives the
  // call, which it does.
  const Handling row = Fixed(c.kind);
  // The field is named "p", so expected keys start with "p." unless the handler writes fixed keys
  // or leaves the value under the bare name.
  EXPECT_EQ(RunField(row, "p", c.value, c.keep_ids), c.want);
}

// Class 0 codes write the request method keys and other classes the response keys. The response id
// is the detail alone: 69 gives class id 2 and response id 5, though its name is found under 205.
// A miss shows the whole code, so 96 reads unknown (96) and not unknown (3). The class is not cut
// to three bits: 256 / 32 gives class id 8 with detail 0. Code 0 writes nothing, even under "all".
INSTANTIATE_TEST_SUITE_P(
    Coap, ProtocolKinds,
    ::testing::Values(Case{"empty_message", "coap_code", uint64_t{0}, "all", {}},
                      Case{"get",
                           "coap_code",
                           uint64_t{1},
                           "default",
                           {{"p.class.name", std::string("Request")},
                            {"p.req.method.name", std::string("GET")}}},
                      Case{"request_ids_under_all",
                           "coap_code",
                           uint64_t{2},
                           "all",
                           {{"p.class.name", std::string("Request")},
                            {"p.class.id", uint64_t{0}},
                            {"p.req.method.name", std::string("POST")},
                            {"p.req.method.id", uint64_t{2}}}},
                      Case{"unknown_method_shows_the_code",
                           "coap_code",
                           uint64_t{9},
                           "default",
                           {{"p.class.name", std::string("Request")},
                            {"p.req.method.name", std::string("unknown (9)")}}},
                      Case{"content",
                           "coap_code",
                           uint64_t{69},
                           "all",
                           {{"p.class.name", std::string("Success")},
                            {"p.class.id", uint64_t{2}},
                            {"p.resp.code.name", std::string("Content")},
                            {"p.resp.code.id", uint64_t{5}}}},
                      Case{"not_found",
                           "coap_code",
                           uint64_t{132},
                           "default",
                           {{"p.class.name", std::string("Client Error")},
                            {"p.resp.code.name", std::string("Not Found")}}},
                      Case{"class_without_row",
                           "coap_code",
                           uint64_t{96},
                           "default",
                           {{"p.class.name", std::string("unknown (96)")},
                            {"p.resp.code.name", std::string("unknown (96)")}}},
                      Case{"class_above_seven",
                           "coap_code",
                           uint64_t{256},
                           "all",
                           {{"p.class.name", std::string("unknown (256)")},
                            {"p.class.id", uint64_t{8}},
                            {"p.resp.code.name", std::string("unknown (256)")},
                            {"p.resp.code.id", uint64_t{0}}}}),
    [](const auto& info) { return info.param.name; });

// The DNS kinds upper-case text and write nothing for a number. For the MySQL and PostgreSQL kinds
// the code is stored as text even when it arrives as a number, is present under "default" and is
// dropped under "none". The lookup does not trim, so " 1045" misses. An empty code is still looked
// up and named "unknown ()". The TDS value keeps its signed type and its .code key even under
// "none".
INSTANTIATE_TEST_SUITE_P(
    Texts, ProtocolKinds,
    ::testing::Values(
        Case{"dns_class",
             "dns_class_txt",
             std::string("in"),
             "all",
             {{"p.name", std::string("IN")}}},
        Case{"dns_type",
             "dns_type_txt",
             std::string("aaaa"),
             "default",
             {{"p.name", std::string("AAAA")}}},
        Case{"dns_type_upper_already",
             "dns_type_txt",
             std::string("AAAA"),
             "default",
             {{"p.name", std::string("AAAA")}}},
        Case{"dns_mixed",
             "dns_type_txt",
             std::string("nsec3param-x1"),
             "default",
             {{"p.name", std::string("NSEC3PARAM-X1")}}},
        Case{"dns_empty",
             "dns_class_txt",
             std::string(""),
             "default",
             {{"p.name", std::string("")}}},
        Case{"dns_number_writes_nothing", "dns_type_txt", uint64_t{28}, "default", {}},
        Case{"mysql_known",
             "mysql_error_code",
             std::string("1045"),
             "default",
             {{"p.name", std::string("ER_ACCESS_DENIED_ERROR")}, {"p.code", std::string("1045")}}},
        Case{"mysql_none_drops_the_code",
             "mysql_error_code",
             std::string("1045"),
             "none",
             {{"p.name", std::string("ER_ACCESS_DENIED_ERROR")}}},
        Case{"mysql_number_reads_as_its_digits",
             "mysql_error_code",
             uint64_t{1045},
             "default",
             {{"p.name", std::string("ER_ACCESS_DENIED_ERROR")}, {"p.code", std::string("1045")}}},
        Case{"mysql_unknown",
             "mysql_error_code",
             std::string("9999"),
             "default",
             {{"p.name", std::string("unknown (9999)")}, {"p.code", std::string("9999")}}},
        Case{"mysql_lookup_is_exact",
             "mysql_error_code",
             std::string(" 1045"),
             "none",
             {{"p.name", std::string("unknown ( 1045)")}}},
        Case{"pgsql_known",
             "pgsql_error_code",
             std::string("00000"),
             "all",
             {{"p.name", std::string("successful_completion")}, {"p.code", std::string("00000")}}},
        Case{"pgsql_empty",
             "pgsql_error_code",
             std::string(""),
             "default",
             {{"p.name", std::string("unknown ()")}, {"p.code", std::string("")}}},
        Case{"tds_under_none", "tds_error_code", int64_t{-3}, "none", {{"p.code", int64_t{-3}}}}),
    [](const auto& info) { return info.param.name; });

// A version splits into a high byte for the major and a low byte for the minor: 771 is 3 * 256 +
// 3, 774 is 3 * 256 + 6, and 65277 is 254 * 256 + 253. No id key goes with it, even under "all".
// For label kinds "all" adds the id, also when the code has no name. A signature algorithm that
// arrives as text stays under the bare field name with no suffixed keys. Names here come from the
// real tables, so a change there shows up in these cases.
INSTANTIATE_TEST_SUITE_P(
    Tls, ProtocolKinds,
    ::testing::Values(
        Case{"v1_2", "tls_version", uint64_t{771}, "all", {{"p.ver", std::string("TLS 1.2")}}},
        Case{"ssl3", "tls_version", uint64_t{768}, "default", {{"p.ver", std::string("SSL 3.0")}}},
        Case{"v1_4", "tls_version", uint64_t{773}, "default", {{"p.ver", std::string("TLS 1.4")}}},
        Case{"minor_above_five",
             "tls_version",
             uint64_t{774},
             "default",
             {{"p.ver", std::string("unknown (major: 3, minor: 6)")}}},
        Case{"dtls",
             "tls_version",
             uint64_t{65277},
             "default",
             {{"p.ver", std::string("unknown (major: 254, minor: 253)")}}},
        Case{"zero",
             "tls_version",
             uint64_t{0},
             "default",
             {{"p.ver", std::string("unknown (major: 0, minor: 0)")}}},
        Case{"point_format",
             "tls_ec_point_format",
             uint64_t{0},
             "all",
             {{"p.name", std::string("uncompressed")}, {"p.id", uint64_t{0}}}},
        Case{"handshake",
             "tls_handshake_type",
             uint64_t{1},
             "default",
             {{"p.name", std::string("client_hello")}}},
        Case{"signature",
             "tls_sign_algo",
             uint64_t{3},
             "default",
             {{"p.name", std::string("ECDSA")}}},
        Case{"signature_unknown",
             "tls_sign_algo",
             uint64_t{4},
             "all",
             {{"p.name", std::string("unknown (4)")}, {"p.id", uint64_t{4}}}},
        Case{"signature_as_text_is_kept",
             "tls_sign_algo",
             std::string("rsaEncryption"),
             "all",
             {{"p", std::string("rsaEncryption")}}},
        Case{"dnssec_algorithm",
             "dnssec_algo_type",
             uint64_t{1},
             "default",
             {{"p.name", std::string("RSA/MD5")}}},
        Case{"dnssec_digest_unknown",
             "dnssec_digest_type",
             uint64_t{250},
             "default",
             {{"p.name", std::string("unknown (250)")}}}),
    [](const auto& info) { return info.param.name; });

// Bit 0 of an interface status is the admin state and bit 1 the oper state: 3 sets both, 1 sets
// admin alone, and 0xFC | 2 is 254, whose upper six bits are ignored. The ids written under "all"
// are the bit values, 0 or 1. The keys do not contain "p" because they do not depend on the
// field's name. An unknown OS code fills both of its keys with the same text, and "all" adds no id
// since the row has no suffix for one.
INSTANTIATE_TEST_SUITE_P(SRuzu, ProtocolKinds,
                         ::testing::Values(Case{"os_known",
                                                "sflow_host_os_name",
                                                uint64_t{4},
                                                "all",
                                                {{"p.family", std::string("Darwin")},
                                                 {"p.distro", std::string("macOS")}}},
                                           Case{"os_unknown",
                                                "sflow_host_os_name",
                                                uint64_t{99},
                                                "default",
                                                {{"p.family", std::string("unknown (99)")},
                                                 {"p.distro", std::string("unknown (99)")}}},
                                           Case{"both_up",
                                                "sflow_if_status",
                                                uint64_t{3},
                                                "default",
                                                {{"netif.state.admin.name", std::string("Up")},
                                                 {"netif.state.oper.name", std::string("Up")}}},
                                           Case{"admin_up_only",
                                                "sflow_if_status",
                                                uint64_t{1},
                                                "all",
                                                {{"netif.state.admin.id", uint64_t{1}},
                                                 {"netif.state.oper.id", uint64_t{0}},
                                                 {"netif.state.admin.name", std::string("Up")},
                                                 {"netif.state.oper.name", std::string("Down")}}},
                                           Case{"oper_up_other_bits_ignored",
                                                "sflow_if_status",
                                                uint64_t{0xFC | 2},
                                                "none",
                                                {{"netif.state.admin.name", std::string("Down")},
                                                 {"netif.state.oper.name", std::string("Up")}}}),
                         [](const auto& info) { return info.param.name; });

// The built-in CoAP tables: a part without a row is named by the whole code.
TEST(ProtocolKinds, BuiltInCoapTablesNameEveryPart) {
  // Hides the file's Case alias inside this test; a code and its expected record are enough, since
  // the kind and setting are the same throughout.
  struct Case {
    uint64_t code;
    Record want;
  };
  // Class and detail are looked up separately, so one can miss without the other: 5 is 0 * 32 + 5,
  // which finds its class but no method. No id keys are expected because RunField falls back to
  // the "default" setting.
  const Case cases[] = {
      {69,  // 2.05
       {{"coap.class.name", std::string("Success")},
        {"coap.resp.code.name", std::string("Content")}}},
      {132,  // 4.04
       {{"coap.class.name", std::string("Client Error")},
        {"coap.resp.code.name", std::string("Not Found")}}},
      {1,  // 0.01
       {{"coap.class.name", std::string("Request")}, {"coap.req.method.name", std::string("GET")}}},
      {33,  // 1.01: neither class 1 nor response 101 has a row
       {{"coap.class.name", std::string("unknown (33)")},
        {"coap.resp.code.name", std::string("unknown (33)")}}},
      {5,  // 0.05
       {{"coap.class.name", std::string("Request")},
        {"coap.req.method.name", std::string("unknown (5)")}}},
  };
  // The row is taken straight from ProtocolRows and not through Fixed, which would put the fixture
  // tables in place of the built-in ones. The code is streamed because a failed comparison does
  // not stop the loop.
  for (const Case& c : cases) {
    EXPECT_EQ(RunField(Row(ProtocolRows(), "coap_code"), "coap", c.code), c.want) << c.code;
  }
}

// Both strings are raw bytes and need not be valid UTF-8.
struct UpperCaseCase {
  std::string in;
  std::string want;
};

// Shares its name with the plain test below but takes its inputs from the list that follows.
class UpperCases : public ::testing::TestWithParam<UpperCaseCase> {};

// Compares bytes, so input that cannot be decoded has to come through unaltered.
TEST_P(UpperCases, MapsLettersOnly) {
  EXPECT_EQ(UpperCase(GetParam().in), GetParam().want);
}

// The "\xFF" literals are split because a hex escape takes in all hex digits that follow, and the
// letter after it would become part of the number. That case also shows that mapping resumes after
// an invalid byte. A lone "\xC3" is the start of a two-byte sequence with no second byte, and is
// left alone.
INSTANTIATE_TEST_SUITE_P(Cases, UpperCases,
                         ::testing::Values(UpperCaseCase{"in", "IN"},
                                           UpperCaseCase{"a1-_z", "A1-_Z"},
                                           UpperCaseCase{"\xFF"
                                                         "a",
                                                         "\xFF"
                                                         "A"},
                                           UpperCaseCase{"\xC3", "\xC3"}));

// Beyond ASCII the mapping needs the system's Unicode locale.
TEST(UpperCases, NonAsciiLetters) {
  // A probe for whether the locale exists: newlocale returns zero when it cannot be created. The
  // handle is not passed to UpperCase, so it is freed as soon as the check is done.
  const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  // Skipping keeps a system without this locale from reporting a failure that says nothing about
  // the mapping.
  if (unicode == static_cast<locale_t>(0)) GTEST_SKIP() << "no C.UTF-8 locale";
  freelocale(unicode);
  // The last two input bytes are one letter, U+00E9, which becomes U+00C9. A mapping limited to
  // ASCII bytes would leave them as they were.
  EXPECT_EQ(UpperCase("caf\xC3\xA9"), "CAF\xC3\x89");            // é
  EXPECT_EQ(UpperCase("\xCE\xB1\xCE\xB2"), "\xCE\x91\xCE\x92");  // αβ
  EXPECT_EQ(UpperCase("\xC3\x9F"), "\xC3\x9F");                  // ß has no single upper
}

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
