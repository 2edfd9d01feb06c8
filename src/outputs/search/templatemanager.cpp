/*
 * Installs an index template by running a loop of at most 25 rounds against a search store. A
 * round works out the template's name, asks with a GET whether it exists unless overwriting is on,
 * and then sends the document with a PUT. The two requests come from one helper, so they share the
 * address, the path and the credentials. Failures travel as text: a failed check leaves the loop
 * at once, while a failed upload is remembered, waited out and tried again.
 */
#include "outputs/search/templatemanager.h"

#include <algorithm>

#include "outputs/search/indexname.h"
#include "utils/http/auth.h"

namespace ostrel::outputs::search {
namespace {

// The most of an answer's body that an error text quotes.
constexpr size_t kQuotedBody = 256;

std::string URL(const InsertIndexTemplateParams& params, const std::string& name) {
  return std::string(params.TLSEnable ? "https://" : "http://") + params.Address +
         "/_index_template/" + name;
}

// A null body is what the existence check passes. The upload hands over the shared document, so a
// retry uses the same text again.
std::expected<ostrel::utils::http::Request, std::string> NewRequest(
    std::string method, const InsertIndexTemplateParams& params, const std::string& name,
    std::shared_ptr<const std::string> body) {
  const std::string url = URL(params, name);
  auto request = ostrel::utils::http::NewRequest(std::move(method), url, std::move(body));
  if (!request) return std::unexpected(std::move(request.error()));
  request->AddHeader("Authorization",
                     ostrel::utils::http::BasicAuthorization(params.Username, params.Password));
  return request;
}

}  // namespace

TemplateManager TemplateManager::NewTemplateManager(
    std::string origin, std::shared_ptr<ostrel::utils::http::HTTPClient> httpClient,
    const logger::Logger* logger, const ostrel::utils::clock::Clock& clock) {
  TemplateManager manager;
  manager.origin_ = std::move(origin);
  manager.httpClient_ = std::move(httpClient);
  // From here on logger_ is never null, which is why InsertIndexTemplate uses it without a check.
  manager.logger_ = logger != nullptr ? logger : &logger::L();
  manager.clock_ = &clock;
  return manager;
}

// An error here means that no answer came. An answer of whatever status, 404 included, is returned
// as a response for the caller to judge.
std::expected<ostrel::utils::http::Response, std::string> TemplateManager::templateExists(
    const InsertIndexTemplateParams& params, const std::string& name) const {
  auto request = NewRequest("GET", params, name, nullptr);
  if (!request) return std::unexpected(std::move(request.error()));
  auto response = httpClient_->Do(*request);
  if (!response) return std::unexpected(std::move(response.error()));
  return response;
}

// The result is the failure: nullopt means the store took the template.
std::optional<std::string> TemplateManager::putTemplate(const InsertIndexTemplateParams& params,
                                                        const std::string& name) const {
  auto request = NewRequest("PUT", params, name, params.IndexTemplate);
  if (!request) return std::move(request.error());
  request->AddHeader("Content-Type", "application/json");
  auto response = httpClient_->Do(*request);
  if (!response) return std::move(response.error());
  // A refused template (a 400 for a mapping the store rejects, a 401) is
  // not installed: the indices would be made without it.
  if (response->status < 200 || response->status > 299) {
    std::string error = "status code " + std::to_string(response->status) +
                        " is not between 200 and 299";
    // The store's own reason follows the status, cut to its first 256 bytes, so a body of 1000
    // bytes adds 256.
    if (!response->body.empty()) {
      error.append(" - ");
      error.append(response->body, 0, std::min(response->body.size(), kQuotedBody));
    }
    return error;
  }
  return std::nullopt;
}

std::optional<std::string> TemplateManager::InsertIndexTemplate(
    const InsertIndexTemplateParams& params) const {
  std::string last;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    const std::string name = BuildIndexTemplateName(params.ECSEnable, params.IndexTemplateVersion);
    // The check is part of the loop, so a template that appeared during a wait ends the call as a
    // success instead of being overwritten.
    if (!params.ShouldOverwrite) {
      auto exists = templateExists(params, name);
      if (!exists) return std::move(exists.error());
      if (exists->status == 200) {
        logger_->Info(origin_ + ": index template: " + name + " already exists");
        return std::nullopt;
      }
      if (exists->status != 404) {
        return "status code " + std::to_string(exists->status) +
               " is not expected when checking if index template exists";
      }
      logger_->Info(origin_ + ": creating index template: " + name);
    }
    std::optional<std::string> failed = putTemplate(params, name);
    if (!failed) return std::nullopt;
    last = std::move(*failed);
    // The install runs before the output has tasks to stop: nothing cuts
    // its waits short.
    clock_->WaitFor(std::stop_token(), kRetryWait);
  }
  // Reached after 25 failed uploads, each followed by a wait, the last one too: 25 times 5 seconds
  // is 125 seconds of waiting. Only the latest failure is reported.
  return "max attempts exceeded for creating an index template due to - " + last;
}

}  // namespace ostrel::outputs::search
