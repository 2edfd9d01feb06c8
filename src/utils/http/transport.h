#pragma once

// Makes the transport behind an output's HTTP clients from its TLS
// settings: extra trusted CAs, a client certificate for mutual TLS, and
// skipping the verification of the server.

#include <expected>
#include <functional>
#include <memory>
#include <string>

#include "utils/http/client.h"

namespace ostrel::utils::http {

using BuildSystemCertPoolFn = std::function<std::expected<CertPool, std::string>()>;
using LoadX509KeyPairFn = std::function<std::expected<Certificate, std::string>(
    const std::string& certPath, const std::string& keyPath)>;

// The system's trusted roots.
std::expected<CertPool, std::string> SystemCertPool();
// A PEM certificate chain and its PEM private key, checked to belong
// together.
std::expected<Certificate, std::string> LoadX509KeyPair(const std::string& certPath,
                                                        const std::string& keyPath);
// Adds every PEM certificate of `pem` to `pool`; returns how many.
size_t AppendCertsFromPEM(CertPool& pool, const std::string& pem);

class TransportBuilder {
 public:
  // Stores its arguments; an absent function is replaced by its default.
  // Files are read by Build alone.
  static std::expected<TransportBuilder, std::string> New(
      bool tlsEnable, bool tlsSkipVerification, std::string tlsCACertFilepath,
      std::string clientCACertFilepath, std::string clientCertFilepath,
      std::string clientKeyFilepath, BuildSystemCertPoolFn buildSystemCertPool = {},
      LoadX509KeyPairFn loadX509KeyPair = {});

  // A new transport: mutual TLS when the three client paths are all set;
  // with tlsEnable, skip-verify and the extra CA file apply (a file without
  // a single PEM certificate fails with "invalid cert.pem file"). The extra
  // files add to the system's roots, never replace them.
  std::expected<std::shared_ptr<const Transport>, std::string> Build() const;

 private:
  std::string clientCACertFilepath_;
  std::string clientCertFilepath_;
  std::string clientKeyFilepath_;
  bool tlsEnable_ = false;
  bool tlsSkipVerification_ = false;
  std::string tlsCACertFilepath_;
  BuildSystemCertPoolFn buildSystemCertPool_;
  LoadX509KeyPairFn loadX509KeyPair_;
};

}  // namespace ostrel::utils::http
