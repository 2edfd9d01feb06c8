#include "utils/http/transport.h"

#include <gtest/gtest.h>

// Cases name only the settings they change.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "testing/http/server.h"

namespace ostrel::utils::http {
namespace {

using testing::http::Certificates;

struct Settings {
  bool tls = false;
  bool skip = false;
  std::string ca;
  std::string clientCA;
  std::string clientCert;
  std::string clientKey;
};

std::expected<std::shared_ptr<const Transport>, std::string> BuildOf(const Settings& s) {
  auto builder = TransportBuilder::New(s.tls, s.skip, s.ca, s.clientCA, s.clientCert, s.clientKey);
  EXPECT_TRUE(builder.has_value());
  return builder->Build();
}

// Sends one GET to `server` through a client over the transport of `s`.
std::expected<Response, std::string> Get(const Settings& s, testing::http::Server& server) {
  auto transport = BuildOf(s);
  if (!transport) return std::unexpected("build: " + transport.error());
  CurlClient client(*transport);
  auto request = NewRequest("GET", "https://" + server.address() + "/");
  return client.Do(*request);
}

struct Case {
  std::string_view name;
  std::function<Settings()> settings;
  bool requireClientCert;
  bool accepted;  // the self-signed server is reached
};

class TLSTest : public ::testing::TestWithParam<Case> {};

TEST_P(TLSTest, TrustsWhatTheSettingsSay) {
  testing::http::Server server({.tls = true, .requireClientCert = GetParam().requireClientCert});
  auto response = Get(GetParam().settings(), server);
  EXPECT_EQ(response.has_value(), GetParam().accepted)
      << (response ? std::to_string(response->status) : response.error());
  if (response) {
    EXPECT_EQ(response->status, 200);
  }
}

INSTANTIATE_TEST_SUITE_P(
    TransportBuilder, TLSTest,
    ::testing::Values(
        Case{"PlainSettingsVerifyAgainstTheSystemRoots", [] { return Settings{}; }, false, false},
        Case{"TLSWithoutCAUsesTheSystemRoots", [] { return Settings{.tls = true}; }, false, false},
        Case{"SkipVerification", [] { return Settings{.tls = true, .skip = true}; }, false, true},
        Case{"SkipVerificationWithoutTLSEnableStaysVerified",
             [] { return Settings{.tls = false, .skip = true}; }, false, false},
        Case{"TheCAFile", [] { return Settings{.tls = true, .ca = Certificates().serverCert}; },
             false, true},
        Case{"BothCertificatesOfAFileAreTrusted",
             [] { return Settings{.tls = true, .ca = Certificates().twoCerts}; }, false, true},
        Case{"AnotherCAIsNotEnough",
             [] { return Settings{.tls = true, .ca = Certificates().otherCert}; }, false, false},
        Case{"MutualTLSTrustsTheClientCAAndPresentsTheCertificate",
             [] {
               return Settings{.clientCA = Certificates().serverCert,
                               .clientCert = Certificates().clientCert,
                               .clientKey = Certificates().clientKey};
             },
             true, true},
        Case{"TwoOfTheThreeClientPathsAreIgnored",
             [] {
               return Settings{.tls = true, .ca = Certificates().serverCert,
                               .clientCert = Certificates().clientCert,
                               .clientKey = Certificates().clientKey};
             },
             true, false},
        Case{"AClientCAWithoutCertificatesStillPresentsTheCertificate",
             [] {
               return Settings{.tls = true, .ca = Certificates().serverCert,
                               .clientCA = Certificates().noPem,
                               .clientCert = Certificates().clientCert,
                               .clientKey = Certificates().clientKey};
             },
             true, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
  std::string_view name;
  std::function<Settings()> settings;
  std::string_view error;
};

class BuildErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(BuildErrorTest, Fails) {
  auto transport = BuildOf(GetParam().settings());
  ASSERT_FALSE(transport.has_value());
  EXPECT_EQ(transport.error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    TransportBuilder, BuildErrorTest,
    ::testing::Values(
        ErrorCase{"MissingCAFile", [] { return Settings{.tls = true, .ca = "/nonexistent/ca.pem"}; },
                  "invalid cert.pem file"},
        ErrorCase{"CAFileWithoutPEM", [] { return Settings{.tls = true, .ca = Certificates().noPem}; },
                  "invalid cert.pem file"},
        ErrorCase{"MismatchedClientPair",
                  [] {
                    return Settings{.clientCA = Certificates().serverCert,
                                    .clientCert = Certificates().otherCert,
                                    .clientKey = Certificates().clientKey};
                  },
                  "tls: private key does not match public key"},
        ErrorCase{"MissingClientCA",
                  [] {
                    return Settings{.clientCA = "/nonexistent/client-ca.pem",
                                    .clientCert = Certificates().clientCert,
                                    .clientKey = Certificates().clientKey};
                  },
                  "open /nonexistent/client-ca.pem: No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransportBuilder, WithoutTLSNoFileIsRead) {
  auto transport = BuildOf({.tls = false, .ca = "/nonexistent/ca.pem"});
  ASSERT_TRUE(transport.has_value());
  EXPECT_TRUE((*transport)->verify);
  EXPECT_EQ((*transport)->roots, nullptr);
  EXPECT_EQ((*transport)->clientCertificate, nullptr);
}

TEST(TransportBuilder, ASystemPoolErrorIsReturned) {
  auto builder = TransportBuilder::New(true, false, "", "", "", "", [] {
    return std::expected<CertPool, std::string>(std::unexpected(std::string("no roots")));
  });
  auto transport = builder->Build();
  ASSERT_FALSE(transport.has_value());
  EXPECT_EQ(transport.error(), "no roots");
}

}  // namespace
}  // namespace ostrel::utils::http
