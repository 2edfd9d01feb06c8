#pragma once

// What the decoding of one datagram shares, built once by the version entry
// and handed to the version's decoder: who sent it, the exporter its records
// name, the settings and caches, and the base record that every record of
// the datagram starts from.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/enrich/scratch.h"
#include "decoder/nflow/types.h"
#include "net/addr.h"

namespace ostrel::decoder::nflow::flow {

class Datagram {
 public:
  // A datagram from `sender`, whose records name the sender as their
  // exporter until NameExporter says otherwise, decoded by the task that
  // keeps `scratch`. The base record starts empty: the version entry fills
  // it.
  Datagram(const net::Exporter& sender, const Conf& conf, const cached::Components& components,
           enrich::Scratch& scratch);
  // The same with a scratch of its own, for a datagram decoded on its own.
  Datagram(const net::Exporter& sender, const Conf& conf, const cached::Components& components);
  Datagram(const Datagram&) = delete;
  Datagram& operator=(const Datagram&) = delete;

  const Conf& conf() const { return conf_; }
  const cached::Components& components() const { return components_; }
  // What the decoding task reuses from datagram to datagram.
  enrich::Scratch& scratch() const { return scratch_; }

  // The sender, as the template and option-data caches key it.
  const net::Exporter& sender() const { return sender_; }
  // The exporter the records name: its address as the option-data caches
  // key it (no bytes when the address is not one of 4 or 16 bytes), and
  // the text the records carry under "ruzu.export.ip.addr".
  const net::IPAddr& exporter_ip() const { return exporter_ip_; }
  const std::string& exporter_text() const { return exporter_text_; }
  // An sRuzu agent names its own address (`address`, as sent): it becomes
  // the exporter, in the base record too.
  void NameExporter(std::span<const uint8_t> address);

  // The base record: the entry writes the datagram's keys, the version's
  // decoder its header's, and then freezes it once; every record of the
  // datagram starts from the frozen copy.
  Record& base() { return base_; }
  const Record::SharedBase& Freeze() {
    shared_base_ = Record::Freeze(std::move(base_));
    return shared_base_;
  }
  const Record::SharedBase& shared_base() const { return shared_base_; }

 private:
  Datagram(const net::Exporter& sender, const Conf& conf, const cached::Components& components,
           std::unique_ptr<enrich::Scratch> own, enrich::Scratch* scratch);

  const Conf& conf_;
  const cached::Components& components_;
  std::unique_ptr<enrich::Scratch> own_scratch_;
  enrich::Scratch& scratch_;
  net::Exporter sender_;
  std::string exporter_text_;
  net::IPAddr exporter_ip_;
  Record base_;
  Record::SharedBase shared_base_;
};

}  // namespace ostrel::decoder::nflow::flow
