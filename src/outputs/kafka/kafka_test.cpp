/*
 * Tests the Kafka output in the order its data takes: settings become a Conf, a Conf becomes
 * producer properties, records become keyed JSON messages, and a running output delivers those to
 * a mock cluster from which they are read back. The early parts call the conversion functions
 * directly; the later ones put batches on the output's queue and judge the result by the messages
 * consumed and the lines logged. One log capture is shared by the whole program, so a test that
 * counts lines there clears it before it starts the output. Tests that need only their own lines
 * hand the code a separate logger instead.
 */
#include "outputs/kafka/kafka.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <librdkafka/rdkafka.h>

#include <cmath>
#include <map>
#include <set>
#include <thread>

#include "testing/conf_case.h"
#include "testing/http/server.h"
#include "testing/kafka/mock_cluster.h"
#include "testing/log_capture.h"
#include "testing/loopback.h"
#include "testing/names.h"

namespace ostrel::outputs::kafka {
namespace {

using namespace ostrel::testing::names;
using ostrel::testing::kafka::Consume;
using ostrel::testing::kafka::Consumed;
using ostrel::testing::kafka::MockCluster;

// Odd enough not to turn up in a log line by chance, so that a plain substring search for it finds
// the password and nothing else.
constexpr const char* kPassword = "pl41n-s3cr3t-kafka";

// Installed before any test logs a line; no line of the whole program may
// hold the SASL password.
LogCapture& logs = LogCapture::Get();

// The leading `::` is needed here and wherever googletest is meant: inside `ostrel` a plain
// `testing` finds `ostrel::testing`, the project's own helpers, first.
class Environment : public ::testing::Environment {
 public:
  // Runs once, after the last test has ended, so a single check serves lines logged by different
  // tests rather than each test searching for itself.
  void TearDown() override {
    for (const std::string& line : logs.Lines()) {
      EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
    }
  }
};
// Registered while the program's globals are set up, which is before the tests run, as googletest
// requires. It comes after `logs` in the same source, so the capture is in place first. Googletest
// owns and deletes the object; the pointer is kept only to have something to initialise.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);

// --- settings

using testing::ConfCase;

// The last text of a case below names the setting at fault and is empty where the settings are to
// pass. Several values sit just beyond a limit: 32768 is one more than a signed 16-bit number
// holds, 128 one more than a signed 8-bit number. -1 acknowledgements and 0 retries stand beside
// them as low values that have to remain allowed.
OSTREL_CONF_TEST(ConfCase, NewConf)

INSTANTIATE_TEST_SUITE_P(
    Kafka, ConfTest,
    ::testing::Values(
        ConfCase{"Defaults", {}, ""},
        ConfCase{"EnabledWithBrokers",
                 {{"NV_RUZU_OUTPUT_KAFKA_ENABLE", "true"},
                  {"NV_RUZU_OUTPUT_KAFKA_BROKERS", "127.0.0.1:9092"}},
                 ""},
        ConfCase{"EnabledWithoutBrokers", {{"NV_RUZU_OUTPUT_KAFKA_ENABLE", "true"}}, "Brokers"},
        // These hold whether or not the output is on.
        ConfCase{"EmptyTopic", {{"NV_RUZU_OUTPUT_KAFKA_TOPIC", ""}}, "Topic"},
        ConfCase{"ProducerTimeoutOf4", {{"NV_RUZU_OUTPUT_KAFKA_PRODUCER_TIMEOUT", "4"}},
                 "ProducerTimeout"},
        ConfCase{"TimeoutOf0", {{"NV_RUZU_OUTPUT_KAFKA_TIMEOUT", "0"}}, "Timeout"},
        ConfCase{"FlushFrequencyOf99", {{"NV_RUZU_OUTPUT_KAFKA_PRODUCER_FLUSH_FREQUENCY", "99"}},
                 "ProducerFlushFrequency"},
        ConfCase{"RetryBackoffOf49", {{"NV_RUZU_OUTPUT_KAFKA_PRODUCER_RETRY_BACKOFF", "49"}},
                 "ProducerRetryBackoff"},
        ConfCase{"NegativeRetryMax", {{"NV_RUZU_OUTPUT_KAFKA_PRODUCER_RETRY_MAX", "-1"}},
                 "ProducerRetryMax"},
        ConfCase{"NoRetries", {{"NV_RUZU_OUTPUT_KAFKA_PRODUCER_RETRY_MAX", "0"}}, ""},
        ConfCase{"AcksBeyond16Bits", {{"NV_RUZU_OUTPUT_KAFKA_PRODUCER_REQUIRED_ACKS", "32768"}},
                 "ProducerRequiredAcks"},
        ConfCase{"AllAcks", {{"NV_RUZU_OUTPUT_KAFKA_PRODUCER_REQUIRED_ACKS", "-1"}}, ""},
        ConfCase{"CodecBeyond8Bits", {{"NV_RUZU_OUTPUT_KAFKA_PRODUCER_COMPRESSION", "128"}},
                 "ProducerCompression"},
        ConfCase{"SaslWithoutPassword",
                 {{"NV_RUZU_OUTPUT_KAFKA_SASL_ENABLE", "true"},
                  {"NV_RUZU_OUTPUT_KAFKA_SASL_USERNAME", "u"}},
                 "SaslPassword"},
        ConfCase{"CAFileIsADirectory", {{"NV_RUZU_OUTPUT_KAFKA_TLS_CA_CERT_FILEPATH", "/tmp"}},
                 "TLSCaFile"},
        ConfCase{"KeyFileMissing",
                 {{"NV_RUZU_OUTPUT_KAFKA_TLS_KEY_FILEPATH", "/nonexistent/key.pem"}},
                 "TLSKeyFile"}),
    testing::ParamName());

// With nothing set, the output is off and the missing brokers are no error. The units differ: the
// property cases below turn Timeout 30 and ProducerTimeout 10 into 30000 and 10000 ms, so those
// are seconds, while ProducerFlushFrequency 500 and ProducerRetryBackoff 100 go through unchanged
// as milliseconds.
TEST(Kafka, DefaultSettings) {
  auto conf = NewConf(envconf::MapLookup({}));
  ASSERT_TRUE(conf.has_value());
  const Conf& c = **conf;
  EXPECT_FALSE(c.Enable);
  EXPECT_EQ(c.ClientID, "norvane-ostrel");
  EXPECT_EQ(c.Topic, "norvane-flow-tessel");
  EXPECT_EQ(c.PartitionKey, "ruzu.export.ip.addr");
  EXPECT_EQ(c.Version, "1.0.0");
  EXPECT_EQ(c.Timeout, 30);
  EXPECT_EQ(c.ProducerMaxMessageBytes, 1000000);
  EXPECT_EQ(c.ProducerRequiredAcks, 1);
  EXPECT_EQ(c.ProducerTimeout, 10);
  // This number does not reach librdkafka as it stands: the Defaults property case expects
  // `compression.level` to be -1 for it, with which librdkafka leaves the level to the codec.
  EXPECT_EQ(c.ProducerCompressionLevel, -1000);
  EXPECT_EQ(c.ProducerFlushMessages, 1024);
  EXPECT_EQ(c.ProducerFlushFrequency, 500);
  EXPECT_EQ(c.ProducerRetryMax, 3);
  EXPECT_EQ(c.ProducerRetryBackoff, 100);
}

// --- settings to producer properties

std::map<std::string, std::string> Properties(const ProducerConfig& config) {
  // A name that is in the list twice becomes one entry here, so the tests built on this map do not
  // notice duplicates.
  return {config.properties.begin(), config.properties.end()};
}

struct PropertyCase {
  std::string_view name;
  std::map<std::string, std::string> env;
  // Only the properties the case is about. Others that the configuration holds are not compared,
  // so a new property does not break the existing cases.
  std::map<std::string, std::string> want;  // beside others
};

class PropertyTest : public ::testing::TestWithParam<PropertyCase> {};

// Takes both steps a real start takes, checking the settings and then translating them, so a case
// also has to be valid for NewConf. Presence is asserted before the value is read, since `at`
// throws for a missing name and the message would then not say which one it was.
TEST_P(PropertyTest, SettingsBecomeProducerProperties) {
  auto conf = NewConf(envconf::MapLookup(GetParam().env));
  ASSERT_TRUE(conf.has_value()) << conf.error();
  auto config = newProducerConfig(**conf);
  ASSERT_TRUE(config.has_value()) << config.error();
  const auto got = Properties(*config);
  for (const auto& [name, value] : GetParam().want) {
    ASSERT_TRUE(got.contains(name)) << name;
    EXPECT_EQ(got.at(name), value) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kafka, PropertyTest,
    ::testing::Values(
        PropertyCase{"Defaults",
                     {{"NV_RUZU_OUTPUT_KAFKA_BROKERS", "127.0.0.1:9092"}},
                     {{"bootstrap.servers", "127.0.0.1:9092"},
                      {"client.id", "norvane-ostrel"},
                      {"socket.timeout.ms", "30000"},
                      {"socket.connection.setup.timeout.ms", "30000"},
                      {"request.timeout.ms", "10000"},
                      {"acks", "1"},
                      {"message.max.bytes", "1000000"},
                      {"compression.codec", "none"},
                      {"compression.level", "-1"},
                      {"batch.num.messages", "1024"},
                      {"linger.ms", "500"},
                      {"retries", "3"},
                      {"retry.backoff.ms", "100"},
                      {"security.protocol", "plaintext"}}},
        PropertyCase{"BlanksAroundBrokers",
                     {{"NV_RUZU_OUTPUT_KAFKA_BROKERS", "127.0.0.1:1, 127.0.0.1:2 ,,127.0.0.1:3"}},
                     {{"bootstrap.servers", "127.0.0.1:1,127.0.0.1:2,127.0.0.1:3"}}},
        PropertyCase{"UserInformationLeftOut",
                     {{"NV_RUZU_OUTPUT_KAFKA_BROKERS", "dave:pw@127.0.0.1:1,SSL://dave:pw@127.0.0.1:2"}},
                     {{"bootstrap.servers", "127.0.0.1:1,SSL://127.0.0.1:2"}}},
        PropertyCase{"ZstdAtLevel3",
                     {{"NV_RUZU_OUTPUT_KAFKA_PRODUCER_COMPRESSION", "4"},
                      {"NV_RUZU_OUTPUT_KAFKA_PRODUCER_COMPRESSION_LEVEL", "3"}},
                     {{"compression.codec", "zstd"}, {"compression.level", "3"}}},
        PropertyCase{"AtMost100MessagesPerRequest",
                     {{"NV_RUZU_OUTPUT_KAFKA_PRODUCER_FLUSH_MAX_MESSAGES", "100"}},
                     {{"batch.num.messages", "100"}}},
        PropertyCase{"AllReplicasAndNoRetries",
                     {{"NV_RUZU_OUTPUT_KAFKA_PRODUCER_REQUIRED_ACKS", "-1"},
                      {"NV_RUZU_OUTPUT_KAFKA_PRODUCER_RETRY_MAX", "0"},
                      {"NV_RUZU_OUTPUT_KAFKA_TIMEOUT", "2"},
                      {"NV_RUZU_OUTPUT_KAFKA_RACK_ID", "rack-7"}},
                     {{"acks", "-1"},
                      {"retries", "0"},
                      {"socket.timeout.ms", "2000"},
                      {"client.rack", "rack-7"}}},
        PropertyCase{"SaslPlain",
                     {{"NV_RUZU_OUTPUT_KAFKA_SASL_ENABLE", "true"},
                      {"NV_RUZU_OUTPUT_KAFKA_SASL_USERNAME", "flows"},
                      {"NV_RUZU_OUTPUT_KAFKA_SASL_PASSWORD", kPassword}},
                     {{"security.protocol", "sasl_plaintext"},
                      {"sasl.mechanisms", "PLAIN"},
                      {"sasl.username", "flows"},
                      {"sasl.password", kPassword}}},
        PropertyCase{"SaslOverTLS",
                     {{"NV_RUZU_OUTPUT_KAFKA_SASL_ENABLE", "true"},
                      {"NV_RUZU_OUTPUT_KAFKA_SASL_USERNAME", "flows"},
                      {"NV_RUZU_OUTPUT_KAFKA_SASL_PASSWORD", kPassword},
                      {"NV_RUZU_OUTPUT_KAFKA_TLS_ENABLE", "true"},
                      {"NV_RUZU_OUTPUT_KAFKA_TLS_SKIP_VERIFICATION", "true"}},
                     {{"security.protocol", "sasl_ssl"},
                      {"enable.ssl.certificate.verification", "false"},
                      {"ssl.endpoint.identification.algorithm", "none"}}}),
    testing::ParamName());

// The Conf is filled by hand, so NewConf's checks do not run and the translation itself has to
// refuse the number. The codecs other cases use are 0 for none and 1 to 4 for gzip, snappy, lz4
// and zstd; 5 is the first after them.
TEST(Kafka, AnUnknownCodecIsRefused) {
  Conf conf;
  conf.ProducerCompression = 5;
  EXPECT_THAT(newProducerConfig(conf).error(), HasSubstr("unknown compression codec 5"));
}

// The password is also among the properties as `sasl.password`. `secret` carries it apart from
// them, so that code handling a text knows what to cut out without searching the property list.
TEST(Kafka, ThePasswordIsTheSecretOfTheProducer) {
  Conf conf;
  conf.SaslEnable = true;
  conf.SaslUsername = "flows";
  conf.SaslPassword = kPassword;
  EXPECT_EQ(newProducerConfig(conf)->secret, kPassword);
}

TEST(Kafka, TheSecretIsRedactedWhereverItAppears) {
  struct Case {
    std::string_view text, secret, want;
  };
  // The search has to go on behind the text it has just put in: `[redacted]` itself holds the
  // letter e twice, so starting over would find new matches without end. The empty secret is a
  // case of its own because an empty text matches at every position.
  for (const Case& c : std::vector<Case>{
           {"user=flows password=hunter2 ok", "hunter2", "user=flows password=[redacted] ok"},
           {"hunter2hunter2", "hunter2", "[redacted][redacted]"},
           {"nothing to hide", "hunter2", "nothing to hide"},
           {"no secret set", "", "no secret set"},
           // A secret inside the replacement text does not loop.
           {"e", "e", "[redacted]"},
       }) {
    EXPECT_EQ(RedactSecret(c.text, c.secret), c.want) << c.text;
  }
}

// --- TLS files

struct TLSCase {
  std::string_view name;
  // Which of the three paths the test sets in the Conf; the others stay empty.
  bool ca, cert, key;
  std::string_view caFile;  // empty: the server certificate
  std::string_view error;   // empty: accepted
  // This and the next field count only for cases that are accepted. Where `error` is set the test
  // returns before it looks at them.
  bool usesCA;
  bool usesClientCert;
};

class TLSTest : public ::testing::TestWithParam<TLSCase> {};

TEST_P(TLSTest, TheFilesThatAreSetAreUsed) {
  const auto& files = testing::http::Certificates();
  const TLSCase& c = GetParam();
  Conf conf;
  conf.TLSEnable = true;
  // The server's certificate is self-signed and so can serve as its own CA file, which saves the
  // test a separate authority.
  if (c.ca) conf.TLSCaFile = c.caFile.empty() ? files.serverCert : std::string(c.caFile);
  if (c.cert) conf.TLSCertFile = files.clientCert;
  if (c.key) conf.TLSKeyFile = files.clientKey;
  auto tls = createTLSConfiguration(conf);
  if (!c.error.empty()) {
    ASSERT_FALSE(tls.has_value());
    EXPECT_THAT(tls.error(), HasSubstr(std::string(c.error)));
    return;
  }
  ASSERT_TRUE(tls.has_value()) << tls.error();
  const std::map<std::string, std::string> got(tls->begin(), tls->end());
  EXPECT_EQ(got.contains("ssl.ca.location"), c.usesCA);
  if (c.usesCA) {
    EXPECT_EQ(got.at("ssl.ca.location"), conf.TLSCaFile);
  }
  // Certificate and key are used together or not at all. In CertWithoutKey the certificate path is
  // set, yet neither property may appear and the call still succeeds.
  EXPECT_EQ(got.contains("ssl.certificate.location"), c.usesClientCert);
  EXPECT_EQ(got.contains("ssl.key.location"), c.usesClientCert);
  // None of the cases asks to skip verification, so it has to stay on whichever files are given.
  EXPECT_EQ(got.at("enable.ssl.certificate.verification"), "true");
}

// The two kinds of failure are told apart by the files: a path that does not exist gives the
// system's own error text, while `/etc/hostname` can be read but holds no certificate and so fails
// the PEM check. CAWithoutPEM and CAAloneWithoutPEM expect the same error, so a CA file is checked
// with or without a client certificate beside it.
INSTANTIATE_TEST_SUITE_P(
    Kafka, TLSTest,
    ::testing::Values(
        TLSCase{"NoFiles", false, false, false, "", "", false, false},
        // A CA file given alone is trusted.
        TLSCase{"CAAlone", true, false, false, "", "", true, false},
        TLSCase{"AllThree", true, true, true, "", "", true, true},
        TLSCase{"CertAndKeyWithoutCA", false, true, true, "", "", false, true},
        TLSCase{"CertWithoutKey", false, true, false, "", "", false, false},
        TLSCase{"CAAloneUnreadable", true, false, false, "/nonexistent/ca.pem",
                "No such file or directory", false, false},
        TLSCase{"CAWithoutPEM", true, true, true, "/etc/hostname", "invalid cert.pem file", false,
                false},
        TLSCase{"CAAloneWithoutPEM", true, false, false, "/etc/hostname", "invalid cert.pem file",
                false, false}),
    testing::ParamName());

// A TLS listener on 127.0.0.1 whose self-signed certificate only the CA
// file vouches for: what librdkafka says of the handshake shows whether the
// file was used.
struct HandshakeCase {
  std::string_view name;
  bool ca;
  bool skip;
  // Both this and the next field are false when verification is skipped: the certificate is then
  // neither confirmed nor rejected, and neither line is logged.
  bool verified;
  bool verifyFails;
};

class TLSHandshake : public ::testing::TestWithParam<HandshakeCase> {};

TEST_P(TLSHandshake, TheCAFileAloneIsTrusted) {
  const auto& files = testing::http::Certificates();
  // No client certificate is asked for, so the outcome of the handshake depends on the CA file and
  // the skip switch alone.
  testing::http::Server server({.tls = true, .requireClientCert = false, .keep = true});
  // A capture of its own, because the checks below look for lines that the other cases of this
  // suite log as well.
  auto capture = std::make_shared<LogCapture>();
  auto logger = LogCapture::LoggerTo(capture);
  Conf conf;
  conf.Topic = "flows";
  conf.Brokers = server.address();
  // Long enough for the handshake on a busy machine; the check ends once
  // the listener's answer is seen not to be a broker's.
  conf.Timeout = 5;
  conf.TLSEnable = true;
  conf.TLSInsecureSkipVerify = GetParam().skip;
  if (GetParam().ca) conf.TLSCaFile = files.serverCert;
  auto config = newProducerConfig(conf);
  ASSERT_TRUE(config.has_value()) << config.error();
  config->properties.emplace_back("debug", "security");  // says when a certificate passes
  // Not a broker: the start-up check fails either way.
  EXPECT_FALSE(Producer::New(*config, "flows", logger.get()).has_value());
  // Only whether the line appears is compared, not how often: librdkafka connects again after a
  // failure and may log the same line several times before the timeout.
  EXPECT_EQ(capture->Count({"Broker SSL certificate verified"}) > 0, GetParam().verified);
  EXPECT_EQ(capture->Count({"certificate verify failed"}) > 0, GetParam().verifyFails);
}

INSTANTIATE_TEST_SUITE_P(Kafka, TLSHandshake,
                         ::testing::Values(HandshakeCase{"CAFileAlone", true, false, true, false},
                                           HandshakeCase{"SystemRootsOnly", false, false, false, true},
                                           HandshakeCase{"SkipVerification", false, true, false, false}),
                         testing::ParamName());

// --- records to messages

TEST(Kafka, TheValueIsTheRecordAsNestedJSON) {
  utils::jsonenc::RecordEncoder encoder;
  std::string value;
  const Record record{{"ruzu.src.ip.addr", IPAddr::V4(10, 0, 0, 1)},
                      {"ruzu.src.l4.port.id", uint64_t{443}},
                      {"ruzu.export.ip.addr", Text("192.0.2.9")},
                      {"l4.proto.name", Text("<TCP&>")},
                      {"tcp.flags.tags", Strings{Text("SYN"), Text("ACK")}},
                      {"ruzu.pct", 0.25}};
  ASSERT_TRUE(preprocessRecord(encoder, record, value).has_value());
  EXPECT_EQ(value,
            R"({"l4":{"proto":{"name":"\u003cTCP\u0026\u003e"}},"ruzu":{"export":{"ip":{"addr":"192.0.2.9"}},)"
            R"("pct":0.25,"src":{"ip":{"addr":"10.0.0.1"},"l4":{"port":{"id":443}}}},)"
            R"("tcp":{"flags":{"tags":["SYN","ACK"]}}})");
}

TEST(Kafka, ARecordWithoutJSONFormFailsWithTheReason) {
  utils::jsonenc::RecordEncoder encoder;
  std::string value = "left over";
  // `a.b` would have to be a number and an object at once. Which of the two error texts results
  // depends on which key is unfolded first, so either is accepted.
  const auto clash = preprocessRecord(encoder, Record{{"a.b", uint64_t{1}}, {"a.b.c", uint64_t{2}}}, value);
  ASSERT_FALSE(clash.has_value());
  EXPECT_THAT(clash.error(), ::testing::AnyOf(HasSubstr("is not an object"), HasSubstr("already exists")));
  // JSON has no form for NaN, so this one nests without trouble and fails later, in the encoding.
  // It uses the encoder that has just failed, which shows that a failure does not spoil it for the
  // next record.
  const auto nan = preprocessRecord(encoder, Record{{"ruzu.pct", std::nan("")}}, value);
  ASSERT_FALSE(nan.has_value());
  EXPECT_THAT(nan.error(), HasSubstr("unsupported value"));
}

struct KeyCase {
  std::string_view name;
  Value value;
  std::string_view want;
};

class KeyTextTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTextTest, AValueIsWrittenInItsDefaultTextForm) {
  std::string out;
  AppendKeyText(out, GetParam().value);
  EXPECT_EQ(out, GetParam().want);
}

// The key's text decides the partition, so a change to any of these forms would move an exporter's
// records to another one. 18446744073709551615 is the largest unsigned 64-bit value and would show
// as negative if it passed through a signed type. Doubles switch to an exponent of at least two
// digits at both ends: 1e6 gives `1e+06` and 0.00001 gives `1e-05`, while 123456.5 is written out.
// Bytes are listed as numbers, not as characters.
INSTANTIATE_TEST_SUITE_P(
    Kafka, KeyTextTest,
    ::testing::Values(KeyCase{"Text", Value(Text("10.1.2.3")), "10.1.2.3"},
                      KeyCase{"Unsigned", Value(uint64_t{18446744073709551615u}), "18446744073709551615"},
                      KeyCase{"Signed", Value(int64_t{-42}), "-42"},
                      KeyCase{"Half", Value(0.5), "0.5"},
                      KeyCase{"AMillion", Value(1e6), "1e+06"},
                      KeyCase{"JustBelowAMillion", Value(123456.5), "123456.5"},
                      KeyCase{"Tiny", Value(0.00001), "1e-05"},
                      KeyCase{"Bool", Value(true), "true"},
                      KeyCase{"IPv4", Value(IPAddr::V4(192, 0, 2, 1)), "192.0.2.1"},
                      KeyCase{"IPv6",
                              Value(IPAddr(Bytes{0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                 0, 0, 1})),
                              "2001:db8::1"},
                      KeyCase{"Texts", Value(Strings{Text("a"), Text("b c")}), "[a b c]"},
                      KeyCase{"Numbers", Value(Uints{1, 22, 333}), "[1 22 333]"},
                      KeyCase{"Bytes", Value(Bytes{0, 255}), "[0 255]"},
                      KeyCase{"EmptyList", Value(Uints{}), "[]"}),
    testing::ParamName());

// --- what an instance holds

TEST(Holdings, ATakerWaitsAtTheBoundUntilAMessageIsReleased) {
  Holdings holdings;
  // At one byte each the 16384 messages stay far below the bound of 16 MiB, so it is the message
  // count alone that makes the next taker wait.
  for (size_t i = 0; i < kMaxHeldMessages; ++i) ASSERT_TRUE(holdings.Acquire(1));
  std::atomic<bool> got{false};
  // Declared after `holdings` and `got`, so it is joined before either is destroyed. The same
  // order is kept in the two tests that follow.
  std::jthread taker([&] { got = holdings.Acquire(1); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(got);
  holdings.Release(1);
  EXPECT_TRUE(Eventually([&] { return got.load(); }));
}

TEST(Holdings, AMessageAboveTheByteBoundGetsInAloneAndStopEndsTheWait) {
  Holdings holdings;
  ASSERT_TRUE(holdings.Acquire(kMaxHeldBytes * 2));  // nothing else is held
  // Three states: -1 while the taker still waits, 1 when it was let in, 0 when it was turned away.
  // A plain bool could not tell waiting from refused.
  std::atomic<int> result{-1};
  std::jthread taker([&] { result = holdings.Acquire(1) ? 1 : 0; });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(result, -1);
  // Nothing has been released at this point, so only the stop can end the wait, and it has to end
  // it with false.
  holdings.Stop();
  EXPECT_TRUE(Eventually([&] { return result == 0; }));
}

TEST(Holdings, AGroupWaitsForRoomForAllOfItAndOneAboveTheBoundGetsInAlone) {
  Holdings holdings;
  // Leaves room for exactly one more message: 16383 of 16384 are held. A group of two must not be
  // split to fill that place.
  ASSERT_TRUE(holdings.Acquire(10, kMaxHeldMessages - 1));
  std::atomic<bool> got{false};
  std::jthread taker([&] { got = holdings.Acquire(2, 2); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(got);  // one message has room, the group of two has not
  // Bytes and count have to match what was acquired, or the two totals drift apart from what is
  // really held. Here both drop to zero, after which the group brings the count to 2.
  holdings.Release(10, kMaxHeldMessages - 1);
  ASSERT_TRUE(Eventually([&] { return got.load(); }));
  EXPECT_EQ(holdings.Held(), 2u);
  holdings.Release(2, 2);
  // 32768 messages are twice the bound and would wait forever if the empty state were not an
  // exception.
  EXPECT_TRUE(holdings.Acquire(1, kMaxHeldMessages * 2));  // nothing else is held
  EXPECT_EQ(holdings.Held(), kMaxHeldMessages * 2);
}

// --- against the mock cluster

constexpr const char* kTopic = "flows";

// FlowJSON below is the expected value of this record, written out by hand with its keys nested
// and sorted. A field added here has to be added there too, or the comparisons in the tests below
// fail.
Record Flow(std::string exporter, uint64_t n) {
  return Record{{"ruzu.export.ip.addr", Text(exporter)},
                {"ruzu.seq_num", n},
                {"l4.proto.name", Text("UDP")}};
}
std::string FlowJSON(std::string_view exporter, uint64_t n) {
  return R"({"l4":{"proto":{"name":"UDP"}},"ruzu":{"export":{"ip":{"addr":")" +
         std::string(exporter) + R"("}},"seq_num":)" + std::to_string(n) + "}}";
}

class KafkaOutput : public ::testing::Test {
 protected:
  // Several partitions are needed for the key to matter: with only one, records of one exporter
  // would share it whatever the key was.
  void SetUp() override { cluster_.CreateTopic(kTopic, 4); }
  void TearDown() override {
    // The output goes first, while the cluster and the queue its tasks use still exist. Its
    // destructor closes the queue as well; the call after it covers a test in which no output was
    // started.
    output_.reset();
    records_->Close();
  }

  // Filled directly and not through NewConf, so a test can change a field without going through
  // the environment. The flush interval and the retry backoff are shorter than the defaults, 100
  // against 500 ms and 50 against 100 ms, which keeps the tests quick.
  std::shared_ptr<Conf> Settings() {
    auto conf = std::make_shared<Conf>();
    conf->Enable = true;
    conf->Brokers = cluster_.bootstraps();
    conf->Topic = kTopic;
    conf->Timeout = 5;
    conf->ProducerFlushFrequency = 100;
    conf->ProducerRetryBackoff = 50;
    return conf;
  }
  // Without a logger the output uses the process-wide one, whose lines the tests find in `logs`.
  // The producer is left null, so New creates a real one from the settings, which connects to the
  // mock cluster.
  void Start(std::shared_ptr<Conf> conf, const logger::Logger* logger = nullptr) {
    auto output = Kafka::New(std::move(conf), records_, Options{logger, nullptr});
    ASSERT_TRUE(output.has_value()) << output.error();
    output_ = std::move(*output);
    output_->Run();
  }
  void Send(std::vector<Record> in) {
    auto batch = std::make_shared<RecordBatch>(std::move(in));
    ASSERT_TRUE(records_->Put(Delivery{batch, batch->size(), {}, {}}));
  }
  // The same records as the decoders hand them over for the output alone:
  // the entries of the messages, in one text.
  void SendDecoded(const Conf& conf, std::vector<Record> in) {
    // Runs the encoder that the decoders would run, then hands over only the text it made. The
    // delivery has no batch, so the output cannot fall back on the records. `encoded` is asserted
    // first because without it there would be no text to send.
    record::DecodedBatch batch(RecordBatch(std::move(in)));
    EncoderAtDecode(conf)(batch);
    ASSERT_TRUE(batch.encoded);
    std::vector<std::string> pieces;
    pieces.push_back(std::move(batch.documents));
    ASSERT_TRUE(records_->Put(Delivery{nullptr, batch.count, {}, std::move(pieces)}));
  }
  // A test that expects nothing further asks for one message more than it expects, with a short
  // timeout, and then checks that the count fell short.
  std::vector<Consumed> Read(size_t count,
                             std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    return Consume(cluster_.bootstraps(), kTopic, count, timeout);
  }

  MockCluster cluster_;
  std::shared_ptr<OutputQueue> records_ = std::make_shared<OutputQueue>(0);
  std::unique_ptr<Kafka> output_;
};

TEST_F(KafkaOutput, EachRecordIsOneMessageKeyedByItsExporter) {
  Start(Settings());
  EXPECT_TRUE(logs.WaitFor({"Kafka Output: running"}));
  std::vector<Record> records;
  for (uint64_t n = 0; n < 6; ++n) records.push_back(Flow(n % 2 ? "192.0.2.1" : "198.51.100.7", n));
  Send(std::move(records));
  const auto messages = Read(6);
  ASSERT_EQ(messages.size(), 6u);
  // Kafka keeps order only within a partition, so the messages are sorted by key before their
  // order is checked. The order between the two exporters is left open.
  std::map<std::string, std::vector<std::string>> values;
  std::map<std::string, std::set<int32_t>> partitions;
  for (const Consumed& m : messages) {
    ASSERT_TRUE(m.key.has_value());
    values[*m.key].push_back(m.value);
    partitions[*m.key].insert(m.partition);
  }
  // An exporter's records share a partition, in the order they came.
  EXPECT_THAT(values["198.51.100.7"], ::testing::ElementsAre(FlowJSON("198.51.100.7", 0),
                                                             FlowJSON("198.51.100.7", 2),
                                                             FlowJSON("198.51.100.7", 4)));
  EXPECT_THAT(values["192.0.2.1"], ::testing::ElementsAre(FlowJSON("192.0.2.1", 1),
                                                          FlowJSON("192.0.2.1", 3),
                                                          FlowJSON("192.0.2.1", 5)));
  EXPECT_EQ(partitions["198.51.100.7"].size(), 1u);
  EXPECT_EQ(partitions["192.0.2.1"].size(), 1u);
}

TEST_F(KafkaOutput, WithoutThePartitionKeyMessagesHaveNoKey) {
  auto conf = Settings();
  conf->PartitionKey = "";
  Start(conf);
  Send({Flow("192.0.2.1", 1)});
  auto messages = Read(1);
  ASSERT_EQ(messages.size(), 1u);
  // A message without a key is not the same to Kafka as one with an empty key: the first is spread
  // over the partitions, the second is a key like any other.
  EXPECT_FALSE(messages[0].key.has_value());
  EXPECT_EQ(messages[0].value, FlowJSON("192.0.2.1", 1));
}

TEST_F(KafkaOutput, ARecordWithoutTheKeyFieldGivesAMessageWithoutKey) {
  auto conf = Settings();
  conf->PartitionKey = "ruzu.src.ip.addr";
  Start(conf);
  Record keyed = Flow("192.0.2.1", 1);
  keyed.Set("ruzu.src.ip.addr", IPAddr::V4(10, 9, 8, 7));
  Send({Flow("192.0.2.1", 0), keyed});
  auto messages = Read(2);
  ASSERT_EQ(messages.size(), 2u);
  // The two messages may lie in different partitions and be read in either order, so the keys are
  // compared without regard to it.
  std::multiset<std::string> keys;
  for (const auto& m : messages) keys.insert(m.key.value_or("<none>"));
  EXPECT_THAT(keys, ::testing::UnorderedElementsAre("<none>", "10.9.8.7"));
}

TEST_F(KafkaOutput, TheDecodersEntriesGiveTheMessagesTheRecordsGive) {
  logs.Clear();
  auto conf = Settings();
  conf->PartitionKey = "ruzu.src.ip.addr";
  Start(conf);
  Record keyed = Flow("192.0.2.1", 1);
  keyed.Set("ruzu.src.ip.addr", IPAddr::V4(10, 9, 8, 7));
  Record listed = Flow("192.0.2.1", 2);
  listed.Set("ruzu.src.ip.addr", record::Strings{"a", "b"});
  // Four records for three messages: one with an address as key, one without the key field, one
  // that cannot be nested, and one whose key is a list and becomes `[a b]`.
  const std::vector<Record> records = {keyed, Flow("192.0.2.1", 3),
                                       Record{{"a.b", uint64_t{1}}, {"a.b.c", uint64_t{2}}}, listed};
  Send(records);
  // The first three are read before anything is sent the second way, so they are known to come
  // from the records themselves and can serve as the measure for the rest.
  const auto asRecords = Read(3);
  ASSERT_EQ(asRecords.size(), 3u);
  SendDecoded(*conf, records);
  // Reads the topic from its beginning again: the three from before and three new ones. Asking for
  // seven shows that the record that cannot be nested added none.
  const auto all = Read(7, std::chrono::seconds(2));
  ASSERT_EQ(all.size(), 6u);
  using Message = std::pair<std::string, std::string>;  // key ("<none>"), value
  const auto messages = [](auto from, auto to) {
    std::multiset<Message> out;
    for (auto m = from; m != to; ++m) out.emplace(m->key.value_or("<none>"), m->value);
    return out;
  };
  const std::multiset<Message> once = messages(asRecords.begin(), asRecords.end());
  std::multiset<std::string> keys;
  for (const Message& m : once) keys.insert(m.first);
  EXPECT_EQ(keys, (std::multiset<std::string>{"10.9.8.7", "<none>", "[a b]"}));
  // Takes each message of the first round once out of all six. What is left has to be the first
  // round again, which holds only if the decoders' entries gave the same keys and values.
  std::multiset<Message> twice = messages(all.begin(), all.end());
  for (const Message& m : once) {
    auto at = twice.find(m);
    ASSERT_NE(at, twice.end()) << m.first << " " << m.second;
    twice.erase(at);
  }
  EXPECT_EQ(twice, once);
  // The record that cannot nest, once each way.
  EXPECT_EQ(logs.Count({"kafka/record-preparation-failure"}), 2u);
}

class KafkaCodec : public KafkaOutput, public ::testing::WithParamInterface<int8_t> {};

TEST_P(KafkaCodec, CompressedBatchesReadBackAsSent) {
  auto conf = Settings();
  conf->ProducerCompression = GetParam();
  Start(conf);
  std::vector<Record> records;
  for (uint64_t n = 0; n < 50; ++n) records.push_back(Flow("192.0.2.1", n));
  Send(std::move(records));
  const auto messages = Read(50);
  ASSERT_EQ(messages.size(), 50u);
  // All fifty have the same key and so lie in one partition, which is why the position in the
  // result can stand for the record's number.
  for (uint64_t n = 0; n < 50; ++n) EXPECT_EQ(messages[n].value, FlowJSON("192.0.2.1", n));
}

INSTANTIATE_TEST_SUITE_P(Kafka, KafkaCodec, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) {
                           return std::string(
                               std::array{"gzip", "snappy", "lz4", "zstd"}[info.param - 1]);
                         });

TEST_F(KafkaOutput, APermanentErrorIsLoggedFourTimesAndTheMessageGivenUp) {
  // Four errors are the first attempt and the three times the message is put back. A fifth attempt
  // would succeed, so a missing message means the output gave it up and not that the cluster still
  // refused it.
  cluster_.FailProduce(4, RD_KAFKA_RESP_ERR_MSG_SIZE_TOO_LARGE);
  logs.Clear();
  Start(Settings());
  Send({Flow("192.0.2.1", 1)});
  // All four failures have to be in before the next record is sent; otherwise that one could use
  // up an error meant for the first.
  ASSERT_TRUE(logs.WaitFor({"kafka/send-message-failure"}, 4));
  // The next record goes through; had the first been sent a fifth time, it
  // would be there too.
  Send({Flow("192.0.2.1", 2)});
  const auto messages = Read(2, std::chrono::seconds(1));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].value, FlowJSON("192.0.2.1", 2));
  const auto failures = logs.Matching({"kafka/send-message-failure"});
  ASSERT_EQ(failures.size(), 4u);
  for (const std::string& line : failures) {
    EXPECT_THAT(line, HasSubstr(R"("msg":"Kafka Output: failed sending message")"));
    EXPECT_THAT(line, HasSubstr("kafka: Failed to produce message to topic flows: "));
    EXPECT_THAT(line, HasSubstr(R"("level":"error")"));
  }
}

// Handed over as records or as the decoders' entries: a message the
// decoders made is sent again from a copy of its bytes, the same as the
// first time.
class KafkaResend : public KafkaOutput, public ::testing::WithParamInterface<bool> {};

TEST_P(KafkaResend, WithoutRetriesOfItsOwnTheProducerStillGetsTheMessageBackThreeTimes) {
  // A retriable error: had the producer retried on its own, fewer of them
  // would reach the output.
  cluster_.FailProduce(3, RD_KAFKA_RESP_ERR_NOT_ENOUGH_REPLICAS);
  logs.Clear();
  auto conf = Settings();
  // With librdkafka's own retries off, each broker error comes back as a failure report. With the
  // default of 3 it would repeat the request by itself and the count of log lines below would be
  // lower.
  conf->ProducerRetryMax = 0;
  Start(conf);
  if (GetParam()) {
    SendDecoded(*conf, {Flow("192.0.2.1", 1)});
  } else {
    Send({Flow("192.0.2.1", 1)});
  }
  const auto messages = Read(2, std::chrono::seconds(1));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].value, FlowJSON("192.0.2.1", 1));
  // The key has to survive being put back as well as the value, or the message could land in a
  // different partition from the exporter's others.
  EXPECT_EQ(messages[0].key, "192.0.2.1");
  EXPECT_EQ(logs.Count({"kafka/send-message-failure"}), 3u);
}

INSTANTIATE_TEST_SUITE_P(Kafka, KafkaResend, ::testing::Bool(), [](const auto& info) {
  return info.param ? "FromTheDecodersText" : "AsRecords";
});

TEST_F(KafkaOutput, ARecordThatCannotNestIsLoggedAndSkipped) {
  logs.Clear();
  Start(Settings());
  // The record that fails stands in front, so its log line is written by the time the second is
  // read back, and the arrival of the second shows that the rest of the batch is not lost with it.
  Send({Record{{"a.b", uint64_t{1}}, {"a.b.c", uint64_t{2}}}, Flow("192.0.2.1", 3)});
  const auto messages = Read(2, std::chrono::seconds(1));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].value, FlowJSON("192.0.2.1", 3));
  const auto lines = logs.Take();
  // Counted by hand so that each matching line can also be checked for its level, code and reason.
  // Other lines the output logs meanwhile are passed over.
  size_t failures = 0;
  for (const auto& line : lines) {
    if (line.msg != "Kafka Output: failed preparing record for kafka") continue;
    ++failures;
    EXPECT_EQ(line.level, "error");
    EXPECT_EQ(line.fields.value("code", ""), "kafka/record-preparation-failure");
    EXPECT_THAT(line.fields.value("reason", ""), HasSubstr("key=a.b"));
  }
  EXPECT_EQ(failures, 1u);
}

TEST_F(KafkaOutput, ASentMessageIsReportedAtDebugWithItsPartitionAndOffset) {
  auto capture = std::make_shared<LogCapture>();
  auto logger = LogCapture::LoggerTo(capture);
  Start(Settings(), logger.get());
  // One exporter for both, so they go to the same partition of a fresh topic and have to get the
  // offsets 0 and 1. With two keys each could have been given offset 0.
  Send({Flow("192.0.2.1", 1), Flow("192.0.2.1", 2)});
  ASSERT_TRUE(capture->WaitFor({"Kafka Output: successfully sent message"}, 2));
  std::vector<int64_t> offsets;
  for (const auto& line : capture->Take()) {
    if (line.msg != "Kafka Output: successfully sent message") continue;
    EXPECT_EQ(line.level, "debug");
    ASSERT_TRUE(line.fields.contains("partition"));
    EXPECT_GE(line.fields["partition"].get<int64_t>(), 0);
    EXPECT_LT(line.fields["partition"].get<int64_t>(), 4);
    offsets.push_back(line.fields["offset"].get<int64_t>());
  }
  EXPECT_THAT(offsets, ::testing::ElementsAre(0, 1));
}

// A flow above librdkafka's least size limit, which a test sets.
Record BigFlow(uint64_t n) {
  Record big = Flow("192.0.2.1", n);
  // The 2000 characters alone exceed the limit of 1000 bytes set below, whatever the rest of the
  // record adds.
  big.Set("app.name", Text(std::string(2000, 'x')));
  return big;
}
constexpr int64_t kLeastMaxMessageBytes = 1000;

TEST_F(KafkaOutput, AMessageAboveTheSizeLimitIsRefusedFourTimes) {
  logs.Clear();
  auto conf = Settings();
  conf->ProducerMaxMessageBytes = kLeastMaxMessageBytes;
  Start(conf);
  Send({BigFlow(1)});
  // The cluster is not told to fail here: the producer refuses the message for its size before it
  // is sent. The output treats that like a failure report, so there are again four lines, one for
  // the first attempt and three for the times it was put back.
  ASSERT_TRUE(logs.WaitFor({"kafka/send-message-failure"}, 4));
  Send({Flow("192.0.2.1", 2)});
  const auto messages = Read(2, std::chrono::seconds(1));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(logs.Count({"kafka/send-message-failure"}), 4u);
  EXPECT_EQ(logs.Count({"kafka/send-message-failure", "Failed to produce message to topic flows"}), 4u);
}

TEST_F(KafkaOutput, AnEntryAboveTheSizeLimitIsRefusedAndTheOthersOfItsTextArriveInOrder) {
  logs.Clear();
  auto conf = Settings();
  conf->ProducerMaxMessageBytes = kLeastMaxMessageBytes;
  Start(conf);
  SendDecoded(*conf,
              {Flow("192.0.2.1", 1), BigFlow(2), Flow("192.0.2.1", 3), Flow("192.0.2.1", 4)});
  // The fourth line means the large message has been given up, so none of it can still be on its
  // way when the topic is read.
  ASSERT_TRUE(logs.WaitFor({"kafka/send-message-failure"}, 4));
  const auto messages = Read(4, std::chrono::seconds(1));
  std::vector<std::string> values;
  for (const auto& m : messages) values.push_back(m.value);
  EXPECT_THAT(values, ::testing::ElementsAre(FlowJSON("192.0.2.1", 1), FlowJSON("192.0.2.1", 3),
                                             FlowJSON("192.0.2.1", 4)));
  EXPECT_EQ(logs.Count({"kafka/send-message-failure"}), 4u);
  // Messages given up have to be released just as sent ones are. Any that stayed counted would
  // narrow the room for good and in the end stop the output from taking records. The wait is
  // needed because a message can be read from the topic before its report is handled.
  EXPECT_TRUE(Eventually([&] { return output_->Held() == 0; }));
}

TEST_F(KafkaOutput, ManyRecordsFromManyWritersAllArrive) {
  Start(Settings());
  constexpr uint64_t kBatches = 20, kPerBatch = 250;
  std::vector<std::jthread> writers;
  for (uint64_t w = 0; w < 4; ++w) {
    writers.emplace_back([&, w] {
      // Each writer takes every fourth batch, so writer 1 sends batches 1, 5, 9, 13 and 17. The
      // number `b * kPerBatch + n` then runs from 0 to 4999 without a repeat, whichever writer is
      // ahead.
      for (uint64_t b = w; b < kBatches; b += 4) {
        std::vector<Record> batch;
        for (uint64_t n = 0; n < kPerBatch; ++n) batch.push_back(Flow("192.0.2.1", b * kPerBatch + n));
        Send(std::move(batch));
      }
    });
  }
  // Destroying the threads joins them, so all batches are on the queue before the reading starts.
  writers.clear();
  const auto messages = Read(kBatches * kPerBatch);
  ASSERT_EQ(messages.size(), kBatches * kPerBatch);
  // The total alone would not show a lost message if another had arrived twice. 5000 different
  // values rule that out.
  std::set<std::string> distinct;
  for (const auto& m : messages) distinct.insert(m.value);
  EXPECT_EQ(distinct.size(), kBatches * kPerBatch);
}

// Keeps every message reported, in the order of the reports.
class Keeping final : public ReportHandler {
 public:
  // Called by the thread that polls, while the test's own thread asks for the count, hence the
  // lock. The text is copied because the message ends with this call.
  void onSuccess(std::unique_ptr<Message> message, int32_t, int64_t) override {
    std::lock_guard lock(mu);
    sent.push_back(std::string(message->Value()));
  }
  void onFailure(std::unique_ptr<Message> message, std::string_view) override {
    std::lock_guard lock(mu);
    failed.push_back(std::string(message->Value()));
  }
  size_t Reported() {
    std::lock_guard lock(mu);
    return sent.size() + failed.size();
  }

  std::mutex mu;
  std::vector<std::string> sent;    // guarded by mu
  std::vector<std::string> failed;  // guarded by mu
};

TEST(KafkaProducer, ABatchLargerThanTheFreeInputWaitsForRoomAndKeepsItsOrder) {
  MockCluster cluster;
  cluster.CreateTopic(kTopic, 1);
  Conf conf;
  conf.Brokers = cluster.bootstraps();
  conf.Timeout = 5;
  auto config = newProducerConfig(conf);
  ASSERT_TRUE(config.has_value());
  // Room for three messages against a batch of fifty, so ProduceBatch has to wait again and again
  // for places to become free.
  config->properties.emplace_back("queue.buffering.max.messages", "3");
  config->properties.emplace_back("linger.ms", "5");
  auto producer = Producer::New(*config, kTopic, nullptr);
  ASSERT_TRUE(producer.has_value()) << producer.error();
  Keeping keeping;
  // Has to run before ProduceBatch is called: librdkafka frees a place only once the message's
  // report has been served, and it is this polling that serves it. Without it the call would wait
  // with the input full.
  std::jthread polling([&](std::stop_token stop) {
    while (!stop.stop_requested()) (*producer)->Poll(std::chrono::milliseconds(10), keeping);
  });
  constexpr size_t kCount = 50;
  std::vector<std::unique_ptr<Message>> batch;
  std::vector<std::string> values;
  for (size_t i = 0; i < kCount; ++i) {
    auto message = std::make_unique<Message>();
    message->value = "message " + std::to_string(i);
    // Copied before the message is moved into the batch, since ProduceBatch takes the messages
    // over and leaves nothing to compare with.
    values.push_back(message->value);
    batch.push_back(std::move(message));
  }
  std::vector<Producer::Refusal> refused;
  (*producer)->ProduceBatch(batch, refused);
  EXPECT_TRUE(refused.empty());
  for (const auto& message : batch) EXPECT_EQ(message, nullptr);  // all the producer's now
  ASSERT_TRUE(Eventually([&] { return keeping.Reported() == kCount; }));
  polling.request_stop();
  // After the join no thread writes to `keeping` any more, so `sent` can be read below without its
  // lock.
  polling.join();
  EXPECT_EQ(keeping.sent, values);
  std::vector<std::string> consumed;
  for (const auto& m : Consume(cluster.bootstraps(), kTopic, kCount)) consumed.push_back(m.value);
  EXPECT_EQ(consumed, values);
}

// --- the start-up check

TEST(KafkaStart, TheBrokersAreAskedForMetadataWithinTheTimeout) {
  // The list begins with a port on which nothing listens, so the check has to get past a dead
  // broker to the one that answers.
  MockCluster cluster;
  Conf conf;
  conf.Topic = kTopic;
  // A blank after the comma does not hide the broker behind it.
  conf.Brokers = "127.0.0.1:" + std::to_string(ostrel::testing::FreePort()) + ", " +
                 cluster.bootstraps();
  conf.Timeout = 5;
  EXPECT_TRUE(newAsyncProducer(conf).has_value());
}

TEST(KafkaStart, NoBrokerAnsweringFailsAndLibrdkafkaSaysWhy) {
  auto capture = std::make_shared<LogCapture>();
  auto logger = LogCapture::LoggerTo(capture);
  Conf conf;
  conf.Topic = kTopic;
  conf.Brokers = "127.0.0.1:" + std::to_string(ostrel::testing::FreePort());
  // The timeout is in seconds, while the error text gives it in milliseconds: 1 becomes 1000 ms.
  conf.Timeout = 1;
  auto producer = newAsyncProducer(conf, logger.get());
  ASSERT_FALSE(producer.has_value());
  EXPECT_THAT(producer.error(), HasSubstr("no broker answered the metadata request within 1000 ms"));
  // librdkafka's own lines come through the logger, labelled.
  bool routed = false;
  for (const auto& line : capture->Take()) {
    if (line.msg.starts_with("Kafka Output: librdkafka: ") && line.fields.contains("facility")) {
      routed = true;
    }
  }
  EXPECT_TRUE(routed);
}

TEST(KafkaStart, APropertyLibrdkafkaRefusesFailsTheStart) {
  MockCluster cluster;
  Conf conf;
  conf.Brokers = cluster.bootstraps();
  // Below the 1000 bytes that librdkafka takes as its least. The Conf does not pass through
  // NewConf here, so the refusal comes from librdkafka and its text names the property.
  conf.ProducerMaxMessageBytes = 10;
  auto producer = newAsyncProducer(conf);
  ASSERT_FALSE(producer.has_value());
  EXPECT_THAT(producer.error(), HasSubstr("message.max.bytes"));
}

TEST(KafkaStart, TheSaslPasswordIsInNoLogLine) {
  MockCluster cluster;
  auto capture = std::make_shared<LogCapture>();
  auto logger = LogCapture::LoggerTo(capture);
  Conf conf;
  conf.Topic = kTopic;
  conf.Brokers = cluster.bootstraps();
  conf.Timeout = 1;
  conf.SaslEnable = true;
  conf.SaslUsername = "flows";
  conf.SaslPassword = kPassword;
  auto config = newProducerConfig(conf);
  ASSERT_TRUE(config.has_value());
  // librdkafka at its most talkative: the configuration, the connection
  // and the authentication.
  config->properties.emplace_back("debug", "conf,security,broker,protocol");
  auto producer = Producer::New(*config, kTopic, logger.get());
  // Whether the mock cluster lets the producer in does not matter to this test. If it fails, the
  // error text is one more place where the password must not show.
  if (!producer) {
    EXPECT_EQ(producer.error().find(kPassword), std::string::npos);
  }
  // Ends the producer before the lines are collected, so that what librdkafka logs on shutting
  // down is searched too.
  producer = {};
  const auto lines = capture->Lines();
  // Guards against a check that passes because nothing was logged: if the debug setting had no
  // effect, the search below would prove little.
  EXPECT_GT(lines.size(), 10u);
  for (const std::string& line : lines) EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
}

}  // namespace
}  // namespace ostrel::outputs::kafka
