#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "decoder/nflow/template/template.h"

namespace ostrel::decoder::nflow::ie {

// What the tables know of one information element. The texts are literals
// of the built-in tables.
struct ieEntry {
  uint32_t PEN = 0;  // enterprise of the element's definition
  bool Rev = false;  // a reverse-direction element: never decoded
  std::string_view Transform;
  std::string_view Name;
  std::string_view Translate;
  std::string_view Enrich;
};

// One entry of a table under its (enterprise, element id) key.
struct ieRow {
  uint32_t enterprise;
  uint16_t id;
  ieEntry entry;
};

// An element table: rows sorted by (enterprise, id), looked up by binary
// search. The rows are constant data, so a table is complete before main()
// runs and is read by every decoder task without locks.
class IETable {
 public:
  // `first` and `second` each sorted by (enterprise, id), and no enterprise
  // in both. Two parts let the IANA and the vendor rows live apart.
  constexpr IETable(std::span<const ieRow> first, std::span<const ieRow> second)
      : first_(first), second_(second) {}

  // The entry stored for `id` under `enterprise`, or nullptr. Entries marked
  // `Rev` are returned too; FieldFromEntry treats them as missing.
  const ieEntry* Find(uint32_t enterprise, uint16_t id) const;

  // The rows of one enterprise, in id order.
  std::span<const ieRow> Enterprise(uint32_t enterprise) const;

  // All rows, as two sorted parts (see the constructor).
  std::span<const ieRow> First() const { return first_; }
  std::span<const ieRow> Second() const { return second_; }

 private:
  std::span<const ieRow> first_;
  std::span<const ieRow> second_;
};

// The IPFIX elements: IANA under enterprise 0, the vendors' elements under
// their enterprise numbers. Ids are 15-bit, without the enterprise bit.
extern const IETable IpfixIEs;
// The NetRuzu v9 field types; everything lives under enterprise 0.
extern const IETable NetflowIEs;

// The layout field of an element announced with `length` bytes (65535 for an
// IPFIX variable-length element). A missing entry or a reverse-direction one
// becomes a skip field: its bytes are passed over and nothing is written.
templates::Field FieldFromEntry(const ieEntry* entry, uint16_t length);

// The layout field of an IPFIX field specifier. `element_id` may still carry
// the enterprise bit; it is cleared before the lookup. `enterprise` is the
// number that follows the specifier when that bit is set, else 0.
templates::Field IpfixField(uint16_t element_id, uint32_t enterprise, uint16_t length);

// The layout field of a NetRuzu v9 template field of type `field_type`.
templates::Field NetflowField(uint16_t field_type, uint16_t length);

}  // namespace ostrel::decoder::nflow::ie
