#include "utils/http/transport.h"

#include <openssl/err.h>
#include <openssl/pem.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace ostrel::utils::http {
namespace {

std::expected<std::string, std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::unexpected("open " + path + ": " + std::strerror(errno));
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::unexpected("read " + path + ": " + std::strerror(errno));
  return bytes.str();
}

struct BioFree {
  void operator()(BIO* b) const { BIO_free(b); }
};

}  // namespace

std::expected<CertPool, std::string> SystemCertPool() {
  return CertPool{.system = true, .certs = {}};
}

size_t AppendCertsFromPEM(CertPool& pool, const std::string& pem) {
  std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  size_t added = 0;
  while (X509* cert = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) {
    pool.certs.emplace_back(cert);
    ++added;
  }
  ERR_clear_error();  // the end of the file reads as an error
  return added;
}

std::expected<Certificate, std::string> LoadX509KeyPair(const std::string& certPath,
                                                        const std::string& keyPath) {
  auto certPem = ReadFile(certPath);
  if (!certPem) return std::unexpected(certPem.error());
  auto keyPem = ReadFile(keyPath);
  if (!keyPem) return std::unexpected(keyPem.error());
  Certificate certificate;
  CertPool chain{.system = false, .certs = {}};
  if (AppendCertsFromPEM(chain, *certPem) == 0) {
    return std::unexpected(std::string("tls: failed to find any PEM data in certificate input"));
  }
  certificate.chain = std::move(chain.certs);
  std::unique_ptr<BIO, BioFree> bio(
      BIO_new_mem_buf(keyPem->data(), static_cast<int>(keyPem->size())));
  certificate.key.reset(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
  ERR_clear_error();
  if (!certificate.key) {
    return std::unexpected(std::string("tls: failed to find any PEM data in key input"));
  }
  if (X509_check_private_key(certificate.chain.front().get(), certificate.key.get()) != 1) {
    ERR_clear_error();
    return std::unexpected(std::string("tls: private key does not match public key"));
  }
  return certificate;
}

std::expected<TransportBuilder, std::string> TransportBuilder::New(
    bool tlsEnable, bool tlsSkipVerification, std::string tlsCACertFilepath,
    std::string clientCACertFilepath, std::string clientCertFilepath,
    std::string clientKeyFilepath, BuildSystemCertPoolFn buildSystemCertPool,
    LoadX509KeyPairFn loadX509KeyPair) {
  TransportBuilder builder;
  builder.clientCACertFilepath_ = std::move(clientCACertFilepath);
  builder.clientCertFilepath_ = std::move(clientCertFilepath);
  builder.clientKeyFilepath_ = std::move(clientKeyFilepath);
  builder.tlsEnable_ = tlsEnable;
  builder.tlsSkipVerification_ = tlsSkipVerification;
  builder.tlsCACertFilepath_ = std::move(tlsCACertFilepath);
  builder.buildSystemCertPool_ =
      buildSystemCertPool ? std::move(buildSystemCertPool) : BuildSystemCertPoolFn(SystemCertPool);
  builder.loadX509KeyPair_ =
      loadX509KeyPair ? std::move(loadX509KeyPair) : LoadX509KeyPairFn(LoadX509KeyPair);
  return builder;
}

std::expected<std::shared_ptr<const Transport>, std::string> TransportBuilder::Build() const {
  auto transport = std::make_shared<Transport>();
  const bool mutual = !clientCACertFilepath_.empty() && !clientCertFilepath_.empty() &&
                      !clientKeyFilepath_.empty();
  if (!mutual && !tlsEnable_) return transport;

  auto roots = buildSystemCertPool_();
  if (!roots) return std::unexpected(std::move(roots.error()));
  auto pool = std::make_shared<CertPool>(std::move(*roots));

  if (mutual) {
    auto clientCA = ReadFile(clientCACertFilepath_);
    if (!clientCA) return std::unexpected(std::move(clientCA.error()));
    auto certificate = loadX509KeyPair_(clientCertFilepath_, clientKeyFilepath_);
    if (!certificate) return std::unexpected(std::move(certificate.error()));
    AppendCertsFromPEM(*pool, *clientCA);  // none is not an error
    transport->clientCertificate = std::make_shared<Certificate>(std::move(*certificate));
  }
  if (tlsEnable_) {
    if (tlsSkipVerification_) transport->verify = false;
    if (!tlsCACertFilepath_.empty()) {
      auto pem = ReadFile(tlsCACertFilepath_);
      if (!pem || AppendCertsFromPEM(*pool, *pem) == 0) {
        return std::unexpected(std::string("invalid cert.pem file"));
      }
    }
  }
  transport->roots = std::move(pool);
  return transport;
}

}  // namespace ostrel::utils::http
