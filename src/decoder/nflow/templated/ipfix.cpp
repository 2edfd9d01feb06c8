// IPFIX: a message header, then sets of templates (id 2), options templates
// (id 3) and data (id 256 and up), the data cut into records by the
// templates that the same exporter, source port and observation domain
// announced. The walk itself is shared with NetRuzu v9 (walk.h); what is
// IPFIX's own is here: the header, the template records with their
// enterprise elements, and the options records read as scope and option
// fields apart. Unlike NetRuzu v9 no start or end time is computed: records
// carry the times of their own elements.

#include <algorithm>
#include <optional>
#include <string>

#include "decoder/nflow/ie/ie.h"
#include "decoder/nflow/templated/export_stamp.h"
#include "decoder/nflow/templated/templated.h"
#include "decoder/nflow/templated/walk.h"
#include "utils/bigbytes/bigbytes.h"

namespace ostrel::decoder::nflow::templated {

using wire::Cursor;
using wire::decodeRawFields;

using utils::bigbytes::BigBytesToUint64;

namespace {

constexpr uint16_t kEnterpriseBit = 0x8000;

struct IpfixProtocol {
  static constexpr ProtocolWords kWords{.name = "IPFIX", .set = "set", .version_hex = "000a"};
  using Key = cached::templatecache::IpfixTemplateKey;
  using Walk = TemplatedWalk<IpfixProtocol>;

  // Behind the version word: the message length (never compared with the
  // datagram's), then the export stamp.
  struct Header : ExportStamp {
    static constexpr size_t kSize = 2 + ExportStamp::kSize;

    static Header Read(Cursor& buffer, const Conf& conf) {
      buffer.Skip(2);
      return Header{ExportStamp::Read(buffer, conf)};
    }
  };

  static cached::templatecache::IpfixTemplates& Cache(const cached::Components& c) {
    return *c.Ipfix;
  }

  // An options template without scope fields reads as a data template.
  static std::optional<size_t> Split(const templates::Template& tmpl) {
    if (tmpl.Option == 0) return std::nullopt;
    return static_cast<size_t>(tmpl.Option);
  }

  bool ControlSet(Walk& walk, uint16_t id, Cursor& body) {
    if (id <= 1) {
      WarnSet(walk, "legacy Cisco Netflow v9 values (0-1)", id);
    } else if (id == 2) {
      Templates(walk, body, false);
    } else if (id == 3) {
      Templates(walk, body, true);
    } else {
      WarnSet(walk, "reserved range (4-255)", id);
    }
    return true;
  }

  // Fields that cannot be read leave their list empty; the record is
  // processed all the same.
  bool OptionsRecord(Walk& walk, Cursor& body, const LearntPlan& plan, uint16_t id) {
    decodeRawFields(body, plan.scope, walk.raw());
    decodeRawFields(body, plan.option, walk.option_raw());
    if (auto options = IpfixOptions(walk.raw(), walk.option_raw(), id, walk.datagram())) {
      walk.records().push_back(std::move(*options));
    }
    return true;
  }

  // A flow record gets no keys of the header's.
  void FinishRecord(const Header&, Record&, std::span<const RawField>, const Conf&) {}
  struct DirectFinish {};
  static std::optional<DirectFinish> PrepareFinish(const LearntPlan&, const Record&) {
    return DirectFinish{};
  }
  template <typename Fields>
  void FinishEntries(const Header&, const DirectFinish&, std::vector<Record::Entry>&,
                     const Fields&, const Conf&) {}

 private:
  static void WarnSet(Walk& walk, const char* range, uint16_t id) {
    walk.Warn(
        "IPFIX: Received and unexpected set ID!",
        [range, id] {
          return "IPFIX: Received and unexpected set ID (" + std::to_string(id) + ") from the " +
                 range + "!";
        },
        "set", id);
  }

  // Template records (set 2) and options template records (set 3, with their
  // scope field count) alike.
  static void Templates(Walk& walk, Cursor& body, bool options) {
    const size_t least = options ? 10 : 8;
    while (body.Remaining() >= least) {
      uint16_t id = 0;
      uint16_t count = 0;
      uint16_t scope_count = 0;
      body.ReadU16(id);
      body.ReadU16(count);
      if (options) body.ReadU16(scope_count);
      templates::Template tmpl;
      tmpl.Option = scope_count;
      tmpl.Fields.reserve(std::min<size_t>(count, body.Remaining() / 4));
      for (size_t i = 0; i < count && body.Remaining() >= 4; ++i) {
        uint16_t element = 0;
        uint16_t length = 0;
        body.ReadU16(element);
        body.ReadU16(length);
        uint32_t enterprise = 0;
        if (element & kEnterpriseBit) {
          enterprise = static_cast<uint32_t>(BigBytesToUint64(body.TakeUpTo(4)));
        }
        tmpl.Fields.push_back(ie::IpfixField(element, enterprise, length));
      }
      walk.Learn(id, std::move(tmpl));
    }
  }
};

}  // namespace

RecordBatch ipfix(Cursor& buffer, flow::Datagram& datagram) {
  return TemplatedWalk<IpfixProtocol>(buffer, datagram).Run();
}

}  // namespace ostrel::decoder::nflow::templated
