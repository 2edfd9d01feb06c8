#include "outputs/kafka/config.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include "net/userinfo.h"
#include "outputs/kafka/kafka.h"

namespace ostrel::outputs::kafka {
namespace {

namespace logger = ostrel::logger;
using Properties = std::vector<std::pair<std::string, std::string>>;

// How long a message may wait in librdkafka, retries included (its default).
constexpr int64_t kMessageTimeoutMs = 300000;
// The most messages librdkafka puts in one batch.
constexpr int64_t kMaxBatchMessages = 1000000;
constexpr int64_t kMaxInt32 = std::numeric_limits<int32_t>::max();

// `count` units of `unitMs` milliseconds, within [lo, hi].
int64_t Millis(int64_t count, int64_t unitMs, int64_t lo, int64_t hi) {
  const int64_t ms = count > hi / unitMs ? hi : count * unitMs;
  return std::clamp(ms, lo, hi);
}

// The brokers as librdkafka reads them: the entries as given, without the
// blanks around them, so that " host:9092" names the host, and without user
// information: librdkafka takes no credentials from a broker's address (they
// come from the SASL settings) but names the entry as given in its log
// lines.
std::string BrokerList(std::string_view brokers) {
  std::string out;
  while (true) {
    const size_t comma = brokers.find(',');
    std::string_view entry = brokers.substr(0, comma);
    while (!entry.empty() && (entry.front() == ' ' || entry.front() == '\t')) entry.remove_prefix(1);
    while (!entry.empty() && (entry.back() == ' ' || entry.back() == '\t')) entry.remove_suffix(1);
    if (!entry.empty()) {
      if (!out.empty()) out.push_back(',');
      out.append(net::WithoutUserInfo(entry));
    }
    if (comma == std::string_view::npos) return out;
    brokers.remove_prefix(comma + 1);
  }
}

std::expected<std::string, std::string> CodecName(int8_t codec) {
  switch (codec) {
    case 0:
      return "none";
    case 1:
      return "gzip";
    case 2:
      return "snappy";
    case 3:
      return "lz4";
    case 4:
      return "zstd";
    default:
      return std::unexpected("unknown compression codec " + std::to_string(codec) +
                             " (0 none, 1 gzip, 2 snappy, 3 lz4, 4 zstd)");
  }
}

// The number of PEM certificates in `pem`.
size_t CountCertificates(const std::string& pem) {
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  if (bio == nullptr) return 0;
  size_t count = 0;
  while (X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
    ++count;
    X509_free(cert);
  }
  ERR_clear_error();  // the end of the file reads as an error
  BIO_free(bio);
  return count;
}

}  // namespace

std::expected<Properties, std::string> createTLSConfiguration(const Conf& conf) {
  Properties tls;
  tls.emplace_back("enable.ssl.certificate.verification",
                   conf.TLSInsecureSkipVerify ? "false" : "true");
  tls.emplace_back("ssl.endpoint.identification.algorithm",
                   conf.TLSInsecureSkipVerify ? "none" : "https");
  if (!conf.TLSCaFile.empty()) {
    std::ifstream in(conf.TLSCaFile, std::ios::binary);
    if (!in) return std::unexpected("open " + conf.TLSCaFile + ": " + std::strerror(errno));
    const std::string pem((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::unexpected("read " + conf.TLSCaFile + ": " + std::strerror(errno));
    if (CountCertificates(pem) == 0) return std::unexpected("invalid cert.pem file");
    tls.emplace_back("ssl.ca.location", conf.TLSCaFile);
  }
  if (!conf.TLSCertFile.empty() && !conf.TLSKeyFile.empty()) {
    tls.emplace_back("ssl.certificate.location", conf.TLSCertFile);
    tls.emplace_back("ssl.key.location", conf.TLSKeyFile);
  }
  return tls;
}

std::expected<ProducerConfig, std::string> newProducerConfig(const Conf& conf) {
  ProducerConfig config;
  Properties& p = config.properties;
  const auto set = [&p](std::string name, auto value) {
    if constexpr (std::is_arithmetic_v<decltype(value)>) {
      p.emplace_back(std::move(name), std::to_string(value));
    } else {
      p.emplace_back(std::move(name), std::string(value));
    }
  };
  set("bootstrap.servers", BrokerList(conf.Brokers));
  set("client.id", conf.ClientID);
  if (!conf.RackID.empty()) set("client.rack", conf.RackID);
  set("socket.connection.setup.timeout.ms", Millis(conf.Timeout, 1000, 1000, kMaxInt32));
  set("socket.timeout.ms", Millis(conf.Timeout, 1000, 10, kMessageTimeoutMs));
  set("message.max.bytes", conf.ProducerMaxMessageBytes);
  set("acks", conf.ProducerRequiredAcks);
  set("request.timeout.ms", Millis(conf.ProducerTimeout, 1000, 1, kMaxInt32));
  auto codec = CodecName(conf.ProducerCompression);
  if (!codec) return std::unexpected(std::move(codec.error()));
  set("compression.codec", *codec);
  set("compression.level", conf.ProducerCompressionLevel == -1000 ? -1 : conf.ProducerCompressionLevel);
  // A batch leaves once this many messages wait for a partition, or once the
  // flush interval has passed since its first message.
  int64_t batch = conf.ProducerFlushMessages;
  if (conf.ProducerFlushMaxMessages > 0) batch = std::min(batch, conf.ProducerFlushMaxMessages);
  set("batch.num.messages", std::clamp<int64_t>(batch, 1, kMaxBatchMessages));
  if (conf.ProducerFlushBytes > 0) set("batch.size", std::min(conf.ProducerFlushBytes, kMaxInt32));
  set("message.timeout.ms", kMessageTimeoutMs);
  // Every message is sent from where it is held, not copied into the
  // request first: the producer keeps each message until it is reported.
  set("message.copy.max.bytes", 0);
  set("linger.ms", std::min<int64_t>(conf.ProducerFlushFrequency, kMessageTimeoutMs - 1));
  set("retries", std::min(conf.ProducerRetryMax, kMaxInt32));
  set("retry.backoff.ms", conf.ProducerRetryBackoff);
  // Everything librdkafka holds is held by the instance too, which stops
  // taking records at its own bounds first; the margin absorbs the moment
  // between a report and librdkafka's freeing of its message.
  set("queue.buffering.max.messages", kMaxHeldMessages + 1024);
  const int64_t largest = std::max<int64_t>(conf.ProducerMaxMessageBytes, 0);
  set("queue.buffering.max.kbytes",
      std::min<int64_t>((static_cast<int64_t>(kMaxHeldBytes) + largest) / 1024 + 1024, kMaxInt32));
  if (conf.TLSEnable) {
    auto tls = createTLSConfiguration(conf);
    if (!tls) return std::unexpected(std::move(tls.error()));
    p.insert(p.end(), tls->begin(), tls->end());
  }
  if (conf.SaslEnable) {
    set("sasl.mechanisms", "PLAIN");
    set("sasl.username", conf.SaslUsername);
    set("sasl.password", conf.SaslPassword);
    config.secret = conf.SaslPassword;
  }
  set("security.protocol", conf.TLSEnable ? (conf.SaslEnable ? "sasl_ssl" : "ssl")
                                          : (conf.SaslEnable ? "sasl_plaintext" : "plaintext"));
  config.checkTimeout = std::chrono::milliseconds(Millis(conf.Timeout, 1000, 1, kMaxInt32));
  return config;
}

std::expected<std::unique_ptr<Producer>, std::string> newAsyncProducer(
    const Conf& conf, const logger::Logger* logger) {
  auto config = newProducerConfig(conf);
  if (!config) return std::unexpected(std::move(config.error()));
  return Producer::New(*config, conf.Topic, logger != nullptr ? logger : &logger::L());
}

}  // namespace ostrel::outputs::kafka
