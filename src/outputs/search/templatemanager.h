#pragma once

// Installs an index template document on a search store over its
// _index_template endpoint: optionally asks first whether a template of that
// name is there, then uploads the document, trying a failed upload again up
// to 25 times 5 seconds apart. The call blocks its caller for the whole
// exchange.

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>

#include "logger/logger.h"
#include "utils/clock/clock.h"
#include "utils/http/client.h"

namespace ostrel::outputs::search {

struct InsertIndexTemplateParams {
  std::string Address;  // host and port, without scheme
  std::shared_ptr<const std::string> IndexTemplate;  // sent whole at every try
  bool TLSEnable = false;
  bool ShouldOverwrite = false;  // upload without asking first
  std::string Username{};        // Basic authentication of every request
  std::string Password{};
  bool ECSEnable = false;  // with the version, the template's name
  std::string IndexTemplateVersion;
};

class TemplateManager {
 public:
  static constexpr int kMaxAttempts = 25;
  static constexpr std::chrono::milliseconds kRetryWait{5000};

  // `logger` null: the process-wide one. The waits are on `clock`, which
  // outlives the manager.
  static TemplateManager NewTemplateManager(
      std::string origin, std::shared_ptr<ostrel::utils::http::HTTPClient> httpClient,
      const logger::Logger* logger,
      const ostrel::utils::clock::Clock& clock = ostrel::utils::clock::System());

  // No error once the template is in place: uploaded and answered with a
  // 2xx status, or found present when not to be overwritten. A check that
  // gets no answer or an answer other than 200 or 404 ends the call at once;
  // an upload that fails (no answer, or a status outside 2xx) is tried
  // again. No error text holds the password.
  std::optional<std::string> InsertIndexTemplate(const InsertIndexTemplateParams& params) const;

 private:
  TemplateManager() = default;
  std::expected<ostrel::utils::http::Response, std::string> templateExists(
      const InsertIndexTemplateParams& params, const std::string& name) const;
  std::optional<std::string> putTemplate(const InsertIndexTemplateParams& params,
                                         const std::string& name) const;

  std::string origin_;
  std::shared_ptr<ostrel::utils::http::HTTPClient> httpClient_;
  const logger::Logger* logger_ = nullptr;
  const ostrel::utils::clock::Clock* clock_ = nullptr;
};

}  // namespace ostrel::outputs::search
