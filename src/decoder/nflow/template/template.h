#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ostrel::decoder::nflow::templates {

// Two lengths are markers rather than lengths.
// An IPFIX variable-length element: a length prefix of one byte, or 255 and
// two more bytes.
inline constexpr uint16_t kVariableLength = 65535;
// A 4-byte length followed by data padded to a multiple of 4 bytes.
inline constexpr uint16_t kPaddedLength = 65534;

// One field of a record layout. The texts view storage that lives as long as
// the process (table literals, or keys interned with record::InternKey),
// so layouts can be copied and shared freely.
struct Field {
  uint16_t Length = 0;  // bytes, or one of the two markers above
  uint32_t PEN = 0;     // enterprise of the element's definition, 0 for IANA
  bool Rev = false;     // a reverse-direction element
  std::string_view Transform;
  std::string_view Name;
  std::string_view Translate;
  std::string_view Enrich;

  bool operator==(const Field&) const = default;
};

// A record layout: the fields of a header or of a flow record in wire order.
struct Template {
  uint64_t Option = 0;  // 0 for a data layout; non-zero marks an options layout
  int64_t Size = 0;     // bytes the layout covers (fixed layouts only)
  std::vector<Field> Fields;

  bool operator==(const Template&) const = default;
};

// How the bytes of a field become a value. Decoders resolve a field's
// `Transform` text once per layout instead of comparing texts per record.
enum class TransformKind : uint8_t {
  kUnsigned,
  kBoolean,
  kSigned,
  kFloat,
  kIpAddress,
  kMacAddress,
  kString,
  kSkip,
  kBytes,  // any other text ("octetArray" and the like): the raw bytes
};

// Texts are matched exactly, case included: "Unsigned" reads raw bytes.
constexpr TransformKind ParseTransform(std::string_view transform) {
  if (transform == "unsigned") return TransformKind::kUnsigned;
  if (transform == "boolean") return TransformKind::kBoolean;
  if (transform == "signed") return TransformKind::kSigned;
  if (transform == "float") return TransformKind::kFloat;
  if (transform == "ipAddress") return TransformKind::kIpAddress;
  if (transform == "macAddress") return TransformKind::kMacAddress;
  if (transform == "string") return TransformKind::kString;
  if (transform == "skip") return TransformKind::kSkip;
  return TransformKind::kBytes;
}

}  // namespace ostrel::decoder::nflow::templates
