/*
 * Turns downloaded protobuf messages into in-memory tables and answers address lookups from them.
 * A factory makes the first download on the caller's thread, then starts the refresh task; both go
 * through init, which calls the enricher's populate and logs the outcome. populate downloads,
 * decodes, builds a new table, seals it and swaps it in through an atomic shared pointer. Fetch
 * runs against whichever table it loaded, so lookups and refreshes need no lock between them.
 */
#include "ipaddr/riskiq/riskiq.h"

#include <algorithm>
#include <utility>

#include "ipaddr/userfile/refresher.h"
#include "net/userinfo.h"
#include "proto/enrichment.pb.h"
#include "utils/iputils/iputils.h"

namespace ostrel::ipaddr::riskiq {
namespace {

using record::Text;

constexpr Labels kAsnLabels{"RiskIQ ASNs", "ASN"};
constexpr Labels kIPRepLabels{"RiskIQ Threats", "Threat"};

// A positive tuned period wins and is not raised to the minimum. Otherwise the setting is, so 59,
// 0 and -5 minutes all give 60, while 1440 stays 1440.
std::chrono::nanoseconds PeriodOf(int64_t refreshMinutes, const Tuning& tuning) {
  if (tuning.period > std::chrono::nanoseconds::zero()) return tuning.period;
  return std::max<std::chrono::nanoseconds>(std::chrono::minutes(refreshMinutes), kMinRefresh);
}

// The address of a lookup when the enrichers answer for it: an address
// that parses and is public.
std::optional<Network> PublicAddress(std::string_view text) {
  std::optional<Network> address = ParseAddress(text);
  // Only the first len bytes are passed on, 4 or 16, since the rest of the array is no part of an
  // IPv4 address.
  if (!address || utils::iputils::IsPrivate({address->bytes.data(), address->len})) {
    return std::nullopt;
  }
  return address;
}

// Zero bytes decode to an empty message, not to an error, so an empty download leads to empty
// tables.
template <typename Message>
std::expected<Message, std::string> Decode(const Labels& labels, const std::vector<uint8_t>& bytes) {
  Message message;
  if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
    return std::unexpected(std::string(labels.label) +
                           ": failed to unmarshal protobuf: cannot parse invalid wire-format data");
  }
  return message;
}

void LogOutcome(const logger::Logger& log, const Labels& labels,
                const std::expected<void, std::string>& outcome) {
  if (outcome) {
    log.Info(std::string(labels.label) + ": DB successfully populated");
  } else {
    // The error text carries the label already, so a failure line names it twice: "RiskIQ ASNs:
    // failed to initialize DB: RiskIQ ASNs: ...".
    log.Error(std::string(labels.label) + ": failed to initialize DB: " + outcome.error());
  }
}

}  // namespace

// ---- what both enrichers share ----

DownloadedSource::DownloadedSource(const logger::Logger& log, Labels labels, Endpoint endpoint,
                                   std::chrono::nanoseconds refreshRate, size_t maxDecompressed,
                                   const utils::clock::Clock& clock)
    : logger_(log),
      labels_(labels),
      endpoint_(std::move(endpoint)),
      refreshRate_(refreshRate),
      maxDecompressed_(maxDecompressed),
      clock_(clock) {}

// The factories call this with the default token, which can never be stopped, so the outcome of a
// first download is always logged. The refresh task passes its own token.
void DownloadedSource::init(std::stop_token stop) {
  const auto outcome = populate(stop);
  // A download cut short because the enricher goes away is no failure.
  if (!stop.stop_requested()) LogOutcome(logger_, labels_, outcome);
}

void DownloadedSource::run() {
  using utils::periodic::CatchUp;
  refresher_.Start("riskiq refresher", {refreshRate_, CatchUp::kRunAgainAtOnce}, clock_,
                   [this](std::stop_token stop) {
                     if (logger_.Enabled(logger::Level::kDebug)) {
                       // The URL may hold a user name and password, so it is logged without them.
                       logger_.Debug(std::string(labels_.label) + ": refreshing from " +
                                     net::WithoutUserInfo(endpoint_.url));
                     }
                     init(stop);
                   });
  logger_.Info(std::string(labels_.label) + ": started");
}

std::expected<std::vector<uint8_t>, std::string> DownloadedSource::download(
    std::stop_token stop) const {
  return Download(logger_, labels_, endpoint_, maxDecompressed_, stop);
}

// ---- Asn ----

struct Asn::Table {
  struct Row {
    // Zero means that no AS is known for the network; Fetch then gives the block alone.
    uint64_t asn = 0;
    Text org;    // "unknown" without one
    Text label;  // "Org (64500)"
    Text block;  // "45.33.0.0/16"
  };
  PrefixTable<Row> networks;
};

Asn::Asn(const logger::Logger& log, const AsnOptions& options, Tuning tuning)
    : DownloadedSource(log, kAsnLabels, {options.URL, options.User, options.Key, options.Timeout},
                       PeriodOf(options.RefreshRate, tuning), tuning.maxDecompressed,
                       *tuning.clock),
      db_(std::make_shared<const Table>()) {}

// The refresh task calls the virtual populate, which writes db_. It has to end here, while the
// override and the member still exist; in the base destructor both would be gone.
Asn::~Asn() { stopRefreshing(); }

std::unique_ptr<Asn> Asn::NewAsn(const logger::Logger& log, const AsnOptions& options,
                                 Tuning tuning) {
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<Asn> asn(new Asn(log, options, tuning));
  // A disabled enricher keeps the empty table from its constructor: it can be asked like any other
  // and finds nothing.
  if (!options.Enabled) {
    log.Info("RiskIQ ASNs: not enabled");
    return asn;
  }
  // A failed first download is only logged. The refresh task starts all the same and can fill the
  // table later.
  asn->init();
  asn->run();
  return asn;
}

std::expected<void, std::string> Asn::populate(std::stop_token stop) {
  auto bytes = download(stop);
  if (!bytes) return std::unexpected(bytes.error());
  auto message = Decode<riskiq_protobuf::AutonomousSystems>(kAsnLabels, *bytes);
  if (!message) return std::unexpected(message.error());
  // The raw bytes are given back before the table is built, so that the two do not take up memory
  // together.
  bytes->clear();
  bytes->shrink_to_fit();

  auto table = std::make_shared<Table>();
  for (const auto& system : message->autonomous_systems()) {
    const uint64_t asn = system.asn();
    const std::string& org = system.organization();
    const std::string label = (org.empty() ? std::string("unknown") : org) + " (" +
                              std::to_string(asn) + ")";
    for (const std::string& cidr : system.cidrs()) {
      std::optional<Network> network = ParseCIDR(cidr);
      // Bare addresses and junk are skipped one by one; the other networks of the system are still
      // added.
      if (!network) continue;
      // A network listed again keeps its first system.
      table->networks.Add(*network, Table::Row{asn, org.empty() ? Text::Static("unknown") : Text(org),
                                               Text(label), Text(network->String())});
    }
  }
  // Sealing comes before the store, because lookups may read the table from then on and nothing
  // may change it.
  table->networks.Seal();
  message.value().Clear();
  // The release pairs with the acquire in Fetch, so a reader sees a finished table. Lookups still
  // holding the old table keep it alive until they end.
  db_.store(std::move(table), std::memory_order_release);
  installed();
  return {};
}

// No value means the text is no public address; an empty map means a public address that no
// network holds. The AS number is not used.
std::optional<AttrMap> Asn::Fetch(std::string_view address, uint64_t) {
  const std::optional<Network> ip = PublicAddress(address);
  if (!ip) return std::nullopt;
  // The local pointer must outlive row, which points into the table; a refresh may replace db_
  // meanwhile.
  const std::shared_ptr<const Table> table = db_.load(std::memory_order_acquire);
  const Table::Row* row = table->networks.Longest(*ip);
  if (row == nullptr) return AttrMap{};
  AttrMap answer;
  answer.reserve(4);
  answer.Set(enrichipaddr::kRoutedBlock, row->block);
  if (row->asn != 0) {
    answer.Set(enrichipaddr::kAsAsn, row->asn);
    answer.Set(enrichipaddr::kAsOrg, row->org);
    answer.Set(enrichipaddr::kAsLabel, row->label);
  }
  return answer;
}

// ---- IPRep ----

struct IPRep::Tables {
  struct TextHash {
    using is_transparent = void;
    // With the transparent hash and std::equal_to<>, find takes a string_view and builds no string
    // for each lookup.
    size_t operator()(std::string_view text) const noexcept {
      return std::hash<std::string_view>{}(text);
    }
  };
  // Keyed by the address text exactly as the download writes it.
  std::unordered_map<std::string, IPRepEntry, TextHash, std::equal_to<>> addresses;
  PrefixTable<IPRepEntry> networks;
};

IPRep::IPRep(const logger::Logger& log, const IPRepOptions& options, Tuning tuning)
    : DownloadedSource(log, kIPRepLabels, {options.URL, options.User, options.Key, options.Timeout},
                       PeriodOf(options.RefreshRate, tuning), tuning.maxDecompressed,
                       *tuning.clock),
      tables_(std::make_shared<const Tables>()) {}

// Stopped here for the same reason as in Asn: the task runs this class's populate and writes
// tables_.
IPRep::~IPRep() { stopRefreshing(); }

std::unique_ptr<IPRep> IPRep::NewIPRep(const logger::Logger& log, const IPRepOptions& options,
                                       Tuning tuning) {
  std::unique_ptr<IPRep> rep(new IPRep(log, options, tuning));
  if (!options.Enabled) {
    log.Info("RiskIQ Threats: not enabled");
    return rep;
  }
  // The filter is set before the refresh task starts and is not replaced afterwards, so Fetch
  // reads the pointer without synchronisation.
  auto inclExcl = inclexcl::InclExcl::New(log, options.InclExclPath,
                                          userfile::Minutes(options.InclExclRefreshRate));
  if (inclExcl) {
    rep->inclExcl_ = std::move(*inclExcl);
  } else {
    log.Error("RiskIQ Threats: Includes/Excludes failed to load: " + inclExcl.error());
    // What comes back then is a filter without lists, which admits every
    // address.
    rep->inclExcl_ = std::move(*inclexcl::InclExcl::New(log, "", std::chrono::nanoseconds{0}));
  }
  rep->init();
  rep->run();
  return rep;
}

std::expected<void, std::string> IPRep::populate(std::stop_token stop) {
  auto bytes = download(stop);
  if (!bytes) return std::unexpected(bytes.error());
  auto message = Decode<riskiq_protobuf::Blocklists>(kIPRepLabels, *bytes);
  if (!message) return std::unexpected(message.error());
  bytes->clear();
  bytes->shrink_to_fit();

  auto tables = std::make_shared<Tables>();
  for (const auto& list : message->blocklists()) {
    const Text feed(list.name());
    const Text threat(list.threat_type());
    for (const auto& listed : list.entries()) {
      const std::string& text = listed.cidr();
      IPRepEntry* entry = nullptr;
      if (ParseAddress(text)) {
        // The key is the raw text, so an address listed as "2001:DB8::1" is not found when asked
        // for as "2001:db8::1".
        entry = &tables->addresses[text];
      } else if (std::optional<Network> network = ParseCIDR(text)) {
        // Slot also takes a /0, but Seal removes length 0 from the lengths tried, so it never
        // answers.
        entry = &tables->networks.Slot(*network);
      } else {
        continue;
      }
      // Both lists grow together, so Feeds[i] and Threats[i] come from the same listing. A network
      // listed twice by one feed appears twice, and a list without a threat type adds an empty
      // text.
      entry->Feeds.push_back(feed);
      entry->Threats.push_back(threat);
    }
  }
  tables->networks.Seal();
  message.value().Clear();
  tables_.store(std::move(tables), std::memory_order_release);
  installed();
  return {};
}

std::optional<AttrMap> IPRep::Fetch(std::string_view address, uint64_t asn) {
  const std::optional<Network> ip = PublicAddress(address);
  if (!ip) return std::nullopt;
  // The filter sees the address text and the caller's AS number before any table is read, so a
  // refused address looks just like an unlisted one.
  if (inclExcl_ != nullptr && !inclExcl_->IsIncluded(address, asn)) return std::nullopt;
  const std::shared_ptr<const Tables> tables = tables_.load(std::memory_order_acquire);
  const IPRepEntry* entry = nullptr;
  if (auto it = tables->addresses.find(address); it != tables->addresses.end()) {
    entry = &it->second;
  } else {
    // The most specific listed network answers alone; lists of wider
    // networks holding it are not merged in.
    entry = tables->networks.Longest(*ip);
  }
  // Unlike Asn, an unlisted public address gives no value rather than an empty map.
  if (entry == nullptr) return std::nullopt;
  AttrMap answer;
  answer.reserve(2);
  answer.Set(enrichipaddr::kThreatName, entry->Threats);
  answer.Set(enrichipaddr::kThreatFeedName, entry->Feeds);
  return answer;
}

}  // namespace ostrel::ipaddr::riskiq
