// Translation written straight into a record's entries gives a flow record
// the keys, values and order that translating its fields one by one gives;
// layouts and bases on which it could differ are refused.

#include "decoder/nflow/translate/direct.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "decoder/nflow/ie/ie.h"
#include "decoder/nflow/translate/rows_testsupport.h"
#include "decoder/nflow/translate/translate.h"

namespace ostrel::decoder::nflow::translate {
namespace {

using testing::KeepIds;

// A field of a layout with the value its reader gives.
struct Element {
  templates::Field field;
  Value value;
};

// A NetRuzu v9 element of `type` and `length`.
Element V9(uint16_t type, uint16_t length, Value value) {
  // The value is not held to `length` or to the element's usual type, which lets cases pair them
  // wrongly on purpose, such as a 16-byte address element that carries four bytes.
  return Element{ie::NetflowField(type, length), std::move(value)};
}

// A field of the given kind, for what the element tables do not hold.
Element Own(std::string_view transform, std::string_view name, std::string_view kind, Value value) {
  // Used where only the layout's keys matter: `DirectLayout` looks at the bindings and never at
  // the values.
  return Element{templates::Field{4, 0, false, transform, name, kind, ""}, std::move(value)};
}

// The number of bytes listed sets the address's width, so a case can make one of 3 bytes as well
// as one of 4 or 16.
IPAddr Addr(std::initializer_list<uint8_t> bytes) {
  return IPAddr(std::span<const uint8_t>(bytes.begin(), bytes.size()));
}

// The elements as one layout: its bindings and the raw fields read by it.
struct Bound {
  // One binding per element, in element order; `raw[i]` points at `bindings[i]`.
  std::vector<const Binding*> bindings;
  RawFields raw;
};
// The whole template is put together before it is bound, then each raw field gets the binding at
// its own index. `TranslateDirect` calls through that pointer without a null check, so elements
// meant for translation must all have a binding.
Bound BindAll(const std::vector<Element>& elements) {
  templates::Template layout;
  for (const Element& e : elements) layout.Fields.push_back(e.field);
  Bound bound{BindLayout(layout), {}};
  for (size_t i = 0; i < elements.size(); ++i) {
    const templates::Field& f = elements[i].field;
    bound.raw.push_back(RawField{
        InternKey(f.Name), elements[i].value, false, {}, f.Translate, f.Enrich, bound.bindings[i]});
  }
  return bound;
}

// A record as its entries in order, each "key = value".
std::vector<std::string> Listing(const Record& record) {
  // A list rather than a map, so that comparing two listings also fails on a different order or a
  // key written twice.
  std::vector<std::string> lines;
  for (const auto& [key, value] : record) {
    std::ostringstream line;
    line << key << " = ";
    PrintTo(value, &line);
    lines.push_back(line.str());
  }
  return lines;
}

// Holds neither IP version key, so the first address of a flow has to add them.
Record V9Base() {
  return Record{{"ruzu.export.ip.addr", Text("192.0.2.1")}, {"ruzu.template.id", uint64_t{256}}};
}
// As a NetRuzu v5 datagram's base, which names the IP version.
Record V5Base() {
  // With the name present `DirectBase` answers true, and addresses must then add no version keys
  // of their own.
  Record base = V9Base();
  base.Set("ip.version.ver", int64_t{4});
  base.Set("ip.version.name", Text::Static("IPv4"));
  return base;
}

struct Case {
  std::string_view name;
  Record base;
  std::vector<Element> elements;
  Conf conf;
};

TEST(TranslateDirect, WritesWhatTranslateWrites) {
  // Both addresses are IPv4, but only the first may name the version. The last two fields are the
  // flow's start and end, 99,000 ms apart.
  const std::vector<Element> flow = {
      V9(8, 4, Addr({10, 0, 0, 1})),  V9(12, 4, Addr({198, 51, 100, 7})),
      V9(7, 2, uint64_t{40000}),      V9(11, 2, uint64_t{443}),
      V9(4, 1, uint64_t{6}),          V9(1, 4, uint64_t{1500}),
      V9(2, 4, uint64_t{10}),         V9(22, 4, uint64_t{86'300'000}),
      V9(21, 4, uint64_t{86'399'000})};
  // Interfaces, AS numbers and masks each come as a nonzero source and a zero destination, to
  // cover how both are written. The flags 0x12 are SYN (0x02) and ACK (0x10); the TOS byte 0xB8 is
  // DSCP 46, as 0xB8 >> 2 = 46.
  const std::vector<Element> codes = {V9(4, 1, uint64_t{253}),  V9(6, 1, uint64_t{0x12}),
                                      V9(5, 1, uint64_t{0xB8}), V9(10, 4, uint64_t{3}),
                                      V9(14, 4, uint64_t{0}),   V9(16, 4, uint64_t{15169}),
                                      V9(17, 4, uint64_t{0}),   V9(9, 1, uint64_t{24}),
                                      V9(13, 1, uint64_t{0}),   V9(15, 4, Addr({0, 0, 0, 0}))};
  // The same codes run under three keep settings because some kinds write only part of their keys,
  // depending on value and settings, while `DirectLayout` reserves every key they could write.
  const Case cases[] = {
      {"an IPv4 flow", V9Base(), flow, KeepIds("default")},
      {"durations in seconds", V9Base(), flow, KeepIds("default", "sec")},
      {"an IPv6 flow from an unspecified source on port 0",
       V9Base(),
       {V9(27, 16, Addr({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
        V9(28, 16, Addr({0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})),
        V9(7, 2, uint64_t{0}), V9(11, 2, uint64_t{53}), V9(4, 1, uint64_t{17})},
       KeepIds("default")},
      {"a base that names the IP version", V5Base(), flow, KeepIds("default")},
      {"an address of an odd width before a whole one",
       V9Base(),
       {V9(8, 3, Addr({10, 0, 0})), V9(12, 4, Addr({198, 51, 100, 7}))},
       KeepIds("default")},
      {"codes kept under all", V9Base(), codes, KeepIds("all")},
      {"codes under default", V9Base(), codes, KeepIds("default")},
      {"codes dropped under none", V9Base(), codes, KeepIds("none")},
      {"values of other types than the kinds expect",
       V9Base(),
       {V9(7, 2, Bytes{1, 2}), V9(22, 4, int64_t{-5}), V9(21, 4, int64_t{5}),
        V9(1, 4, Text("many")), V9(4, 1, Text("tcp")), V9(8, 4, uint64_t{1})},
       KeepIds("default")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bound bound = BindAll(c.elements);
    // Both ways start from this one frozen base. Freezing matters: `DirectBase` refuses a record
    // that holds entries of its own.
    const Record::SharedBase base = Record::Freeze(c.base);
    Record want(base);
    // The reference result: field by field into a `Record`, where keys are looked up as usual.
    Translate(want, bound.raw, c.conf);

    // Asserted rather than expected, since the optional is dereferenced below.
    const std::optional<DirectKeys> keys = DirectLayout(bound.bindings);
    ASSERT_TRUE(keys.has_value());
    const std::optional<bool> named = DirectBase(*keys, Record(base));
    ASSERT_TRUE(named.has_value());
    std::vector<Record::Entry> own;
    TranslateDirect(own, bound.raw, *named, c.conf.resolved);
    // The 0 says that no base entry is hidden: an accepted base holds none of the keys appended.
    EXPECT_EQ(Listing(Record::FromParts(base, 0, std::move(own))), Listing(want));
  }
}

TEST(TranslateDirect, RefusesLayoutsWhoseFieldsCouldMeet) {
  struct Refused {
    std::string_view name;
    std::vector<Element> elements;
  };
  // The second case gives element 27 an IPv4 value, yet is refused because 8 and 27 bind to the
  // same source address key. In the last case the key occurs once, so the search for duplicates
  // passes it and only the check on the IP version keys refuses it.
  const Refused cases[] = {
      {"a kind without a direct form",
       {V9(8, 4, Addr({10, 0, 0, 1})), Own("ipAddress", "ruzu.export", "ip_addr_string", 0)}},
      {"two fields of one address key",
       {V9(8, 4, Addr({10, 0, 0, 1})), V9(27, 16, Addr({10, 0, 0, 2}))}},
      {"two fields of one name", {V9(1, 4, uint64_t{1}), V9(1, 4, uint64_t{2})}},
      {"a field of its own under the IP version",
       {Own("signed", "ip.version.ver", "", int64_t{4})}},
  };
  for (const Refused& c : cases) {
    EXPECT_FALSE(DirectLayout(BindAll(c.elements).bindings).has_value()) << c.name;
  }
}

TEST(TranslateDirect, TakesOnlyBasesWithoutTheLayoutsKeys) {
  // Only this layout has `addresses` set, which decides whether a version number without its name
  // in the base is a conflict.
  const DirectKeys addresses = *DirectLayout(BindAll({V9(8, 4, Addr({10, 0, 0, 1}))}).bindings);
  const DirectKeys ports = *DirectLayout(BindAll({V9(7, 2, uint64_t{80})}).bindings);
  // More entries than a base is shared with: each record gets a copy.
  Record unshared;
  // The `<=` makes one entry more than `kMaxSharedBase`, just past what can be shared.
  for (uint64_t i = 0; i <= Record::kMaxSharedBase; ++i) {
    unshared.Set(InternKey("exporter.attr." + std::to_string(i)), i);
  }
  struct BaseCase {
    std::string_view name;
    // Refers to one of the two layouts above, which outlive the table.
    const DirectKeys& keys;
    Record base;
    std::optional<bool> want;  // whether the base names the version; none: refused
  };
  // A lone version number is refused for addresses, since appending would leave a second
  // `ip.version.ver` where translation replaces the first. No port field writes that key, so the
  // same base passes there with false.
  const BaseCase cases[] = {
      {"a base without the keys", addresses, V9Base(), false},
      {"a base that names the version", addresses, V5Base(), true},
      {"a base holding a key of the layout", ports, Record{{"ruzu.src.l4.port.id", uint64_t{1}}},
       std::nullopt},
      {"a version number without its name before an address", addresses,
       Record{{"ip.version.ver", int64_t{4}}}, std::nullopt},
      {"a version number without its name and no address", ports,
       Record{{"ip.version.ver", int64_t{4}}}, false},
      {"a base too large to share", ports, unshared, std::nullopt},
  };
  for (const BaseCase& c : cases) {
    // Comparing the optionals keeps a refusal apart from false, which means accepted but with the
    // version not yet named.
    EXPECT_EQ(DirectBase(c.keys, Record(Record::Freeze(c.base))), c.want) << c.name;
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
