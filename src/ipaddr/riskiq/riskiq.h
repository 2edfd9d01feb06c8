#pragma once

// The two enrichers fed by the RiskIQ enrichment API downloads:
//   Asn    the most specific downloaded network holding a public address
//          ("ip.routed_block") and the AS that routes it;
//   IPRep  the threat lists (feeds) naming a public address, by the address
//          itself or else by a network holding it; an include/exclude file
//          limits which addresses it answers for.
// An enabled enricher makes its first download in its constructor, then
// downloads again on a fixed rate from a task of its own. A download
// builds new tables aside and swaps them in whole: a lookup reads one
// shared pointer and never sees half a table, and failures keep the
// tables that were there.

#include <atomic>
#include <chrono>
#include <expected>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ipaddr/enrichipaddr/source.h"
#include "ipaddr/inclexcl/inclexcl.h"
#include "ipaddr/riskiq/download.h"
#include "ipaddr/riskiq/network.h"
#include "logger/logger.h"
#include "utils/clock/clock.h"
#include "utils/periodic/periodic_task.h"

namespace ostrel::ipaddr::riskiq {

// The settings of the routed-block and AS enricher.
struct AsnOptions {
  bool Enabled = false;
  std::string URL;
  std::string User;
  std::string Key;
  int64_t Timeout = 180;       // seconds
  int64_t RefreshRate = 1440;  // minutes
};

// The settings of the threat-list enricher.
struct IPRepOptions {
  bool Enabled = false;
  std::string URL;
  std::string User;
  std::string Key;
  int64_t Timeout = 180;
  int64_t RefreshRate = 1440;
  std::string InclExclPath;
  int64_t InclExclRefreshRate = 15;
};

using enrichipaddr::AttrMap;

// The shortest time between two downloads, whatever the settings say.
inline constexpr std::chrono::minutes kMinRefresh{60};

// What tests change; the defaults serve the collector.
struct Tuning {
  // Time between downloads; zero: the options' RefreshRate in minutes, at
  // least kMinRefresh.
  std::chrono::nanoseconds period{0};
  size_t maxDecompressed = kMaxDecompressed;
  // The clock the period is counted on.
  const utils::clock::Clock* clock = &utils::clock::System();
};

struct AsnDbEntry {
  uint64_t Asn = 0;
  std::string Org;
};

struct IPRepEntry {
  record::Strings Feeds;
  record::Strings Threats;
};

// What both enrichers share: the endpoint they download from, the refresh
// task that downloads again, and the count of downloads installed. The
// refresh task downloads once every period, counted from its start; a
// download that outlasts the period is followed at once by one more, and
// the periods missed meanwhile are dropped. Each
// enricher brings its labels and its `populate`, and stops the refresh task
// first in its destructor, before its tables go.
class DownloadedSource : public enrichipaddr::Source {
 public:
  // One download; the error says why the tables stayed.
  virtual std::expected<void, std::string> populate(std::stop_token stop = {}) = 0;
  // Downloads completed and installed so far.
  uint64_t Populations() const { return populations_.load(std::memory_order_acquire); }
  // The time between downloads.
  std::chrono::nanoseconds RefreshRate() const { return refreshRate_; }

 protected:
  DownloadedSource(const logger::Logger& log, Labels labels, Endpoint endpoint,
                   std::chrono::nanoseconds refreshRate, size_t maxDecompressed,
                   const utils::clock::Clock& clock);
  // One download, its outcome logged unless it was cut short by `stop`.
  void init(std::stop_token stop = {});
  // Starts the refresh task.
  void run();
  void stopRefreshing() { refresher_.Stop(); }
  // The decompressed message of one download.
  std::expected<std::vector<uint8_t>, std::string> download(std::stop_token stop) const;
  // Counts a download whose tables were swapped in.
  void installed() { populations_.fetch_add(1, std::memory_order_acq_rel); }

  const logger::Logger& logger_;

 private:
  Labels labels_;
  Endpoint endpoint_;
  std::chrono::nanoseconds refreshRate_;
  size_t maxDecompressed_;
  const utils::clock::Clock& clock_;
  std::atomic<uint64_t> populations_{0};
  utils::periodic::PeriodicTask refresher_;
};

class Asn : public DownloadedSource {
 public:
  static std::unique_ptr<Asn> NewAsn(const logger::Logger& log, const AsnOptions& options,
                                     Tuning tuning = {});
  ~Asn() override;

  std::optional<AttrMap> Fetch(std::string_view address, uint64_t asn) override;
  std::expected<void, std::string> populate(std::stop_token stop = {}) override;

 private:
  struct Table;
  Asn(const logger::Logger& log, const AsnOptions& options, Tuning tuning);

  std::atomic<std::shared_ptr<const Table>> db_;
};

class IPRep : public DownloadedSource {
 public:
  static std::unique_ptr<IPRep> NewIPRep(const logger::Logger& log, const IPRepOptions& options,
                                         Tuning tuning = {});
  ~IPRep() override;

  std::optional<AttrMap> Fetch(std::string_view address, uint64_t asn) override;
  std::expected<void, std::string> populate(std::stop_token stop = {}) override;

 private:
  struct Tables;
  IPRep(const logger::Logger& log, const IPRepOptions& options, Tuning tuning);

  // The addresses that are looked up at all, by address and AS number;
  // null while disabled.
  std::unique_ptr<inclexcl::InclExcler> inclExcl_;
  // The address table and the network table, swapped together.
  std::atomic<std::shared_ptr<const Tables>> tables_;
};

}  // namespace ostrel::ipaddr::riskiq
