/*
 * Splits bit-packed values into separate keys: a list of option tags, or single bits beside a
 * labelled code. The whole value and the number behind a label are stored only under keep_all,
 * while tags, single bits and labels do not depend on it.
 */
#include <optional>
#include <string>

#include "decoder/nflow/translate/handlers.h"
#include "utils/bigbytes/bigbytes.h"

namespace ostrel::decoder::nflow::translate {

void TcpOptions(Record& record, const RawField& field, const Binding& bound,
                const TranslateSettings& settings) {
  const Bytes* bytes = get_if<Bytes>(&field.value);
  if (bytes == nullptr) return;
  if (settings.keep_all) record.Set(bound.keys[0], utils::bigbytes::BigBytesToUint64(*bytes));
  if (bytes->empty()) return;
  Strings tags;
  // Bytes count from the front and bits from the lowest, so 0x04 in byte 1 is kind 8 × 1 + 2 = 10.
  for (size_t i = 0; i < bytes->size(); ++i) {
    const uint8_t byte = (*bytes)[i];
    if (byte == 0) continue;
    for (unsigned bit = 0; bit < 8; ++bit) {
      if ((byte & (1u << bit)) == 0) continue;
      const uint64_t kind = 8 * uint64_t{i} + bit;
      // End of Option List and No-Operation say nothing about the flow.
      if (kind < 2) continue;
      if (const std::optional<std::string_view> label = bound.handling->table.Lookup(kind)) {
        tags.push_back(Text::Static(*label));
      } else {
        tags.push_back("Reserved (" + Decimal(kind) + ")");
      }
    }
  }
  // The list is set even when it holds no tags, as when only kinds 0 and 1 were present.
  record.Set(bound.keys[1], std::move(tags));
}

// The low two bits are the class, bit 2 goes to keys[2] and bit 3 to keys[1]: 9 (binary 1001)
// gives class 1, keys[2] = 0 and keys[1] = 1.
void AnonymFlags(Record& record, const RawField& field, const Binding& bound,
                 const TranslateSettings& settings) {
  const uint64_t* value = AsUint(field);
  if (value == nullptr) return;
  if (settings.keep_all) record.Set(bound.keys[0], *value);
  const uint64_t stability_class = *value & 3;
  record.Set(bound.keys[1], (*value >> 3) & 1);
  record.Set(bound.keys[2], (*value >> 2) & 1);
  // The class number stays only under "all"; an earlier field's number of
  // the same name goes too, so that it cannot stand beside this label.
  if (settings.keep_all) {
    record.Set(bound.keys[3], stability_class);
  } else {
    record.Erase(bound.keys[3]);
  }
  record.Set(bound.keys[4], LabelOrUnknown(bound.handling->table, stability_class));
}

void MulticastBits(Record& record, const RawField& field, const Binding& bound,
                   const TranslateSettings& settings) {
  const uint64_t* value = AsUint(field);
  // Zero returns before the erase below, so an earlier number under keys[2] stays.
  if (value == nullptr || *value == 0) return;
  // For 0x18 the scope is 1, keys[0] gets 0 and keys[1] gets 1; bits 1 and 2 are not read.
  const uint64_t scope = *value >> 4;
  record.Set(bound.keys[0], *value & 1);
  record.Set(bound.keys[1], (*value >> 3) & 1);
  if (settings.keep_all) {
    record.Set(bound.keys[2], scope);
  } else {
    record.Erase(bound.keys[2]);
  }
  record.Set(bound.keys[3], LabelOrUnknown(bound.handling->table, scope));
}

}  // namespace ostrel::decoder::nflow::translate
