/*
 * Turns an element number taken from a template into the layout field that decodes it. IpfixField
 * and NetflowField choose the table and the key, IETable::Find searches the table's two parts in
 * turn, and FieldFromEntry joins the entry found with the announced length, or makes a skip field
 * when there is none. The tables are constant and the functions keep no state of their own, so
 * calls need no order among them.
 */
#include "decoder/nflow/ie/ie.h"

#include <algorithm>

#include "decoder/nflow/ie/ie_tables.h"

namespace ostrel::decoder::nflow::ie {
namespace {

struct RowKey {
  uint32_t enterprise;
  uint16_t id;
};

// Compares the enterprise first and the id only on a tie, the order the rows are sorted in: (9,
// 500) comes before (10, 1).
constexpr bool RowBefore(const ieRow& row, const RowKey& key) {
  return row.enterprise != key.enterprise ? row.enterprise < key.enterprise : row.id < key.id;
}

const ieEntry* FindIn(std::span<const ieRow> rows, uint32_t enterprise, uint16_t id) {
  const RowKey key{enterprise, id};
  auto it = std::lower_bound(rows.begin(), rows.end(), key, RowBefore);
  // lower_bound stops at the first row not before the key, which for a missing id is a neighbour
  // or the end, so the row counts only on an exact match.
  if (it == rows.end() || it->enterprise != enterprise || it->id != id) return nullptr;
  return &it->entry;
}

std::span<const ieRow> EnterpriseIn(std::span<const ieRow> rows, uint32_t enterprise) {
  auto lo = std::lower_bound(rows.begin(), rows.end(), enterprise,
                             [](const ieRow& row, uint32_t e) { return row.enterprise < e; });
  // Starts at lo, since no earlier row can match; an enterprise without rows leaves hi == lo, an
  // empty span.
  auto hi = std::upper_bound(lo, rows.end(), enterprise,
                             [](uint32_t e, const ieRow& row) { return e < row.enterprise; });
  return {lo, hi};
}

// IPFIX element ids are 15 bits; the top bit of a specifier flags the
// enterprise number that follows it.
constexpr uint16_t kEnterpriseBit = 0x8000;

}  // namespace

constinit const IETable IpfixIEs{{data::kIpfixIanaRows, data::kIpfixIanaCount},
                                 {data::kIpfixEnterpriseRows, data::kIpfixEnterpriseCount}};
constinit const IETable NetflowIEs{{data::kNetflowRows, data::kNetflowCount}, {}};

const ieEntry* IETable::Find(uint32_t enterprise, uint16_t id) const {
  if (const ieEntry* entry = FindIn(first_, enterprise, id)) return entry;
  return FindIn(second_, enterprise, id);
}

std::span<const ieRow> IETable::Enterprise(uint32_t enterprise) const {
  std::span<const ieRow> rows = EnterpriseIn(first_, enterprise);
  // One part is enough, as no enterprise has rows in both.
  return rows.empty() ? EnterpriseIn(second_, enterprise) : rows;
}

templates::Field FieldFromEntry(const ieEntry* entry, uint16_t length) {
  // The null test must come first, as Rev is read through the pointer.
  if (entry == nullptr || entry->Rev) {
    return templates::Field{.Length = length,
                            .PEN = 0,
                            .Rev = false,
                            .Transform = "skip",
                            .Name = {},
                            .Translate = "skip",
                            .Enrich = {}};
  }
  return templates::Field{.Length = length,
                          .PEN = entry->PEN,
                          .Rev = entry->Rev,
                          .Transform = entry->Transform,
                          .Name = entry->Name,
                          .Translate = entry->Translate,
                          .Enrich = entry->Enrich};
}

templates::Field IpfixField(uint16_t element_id, uint32_t enterprise, uint16_t length) {
  return FieldFromEntry(
      IpfixIEs.Find(enterprise, static_cast<uint16_t>(element_id & ~kEnterpriseBit)), length);
}

templates::Field NetflowField(uint16_t field_type, uint16_t length) {
  // The type goes in unmasked: v9 numbers use all 16 bits, such as 56701.
  return FieldFromEntry(NetflowIEs.Find(0, field_type), length);
}

}  // namespace ostrel::decoder::nflow::ie
