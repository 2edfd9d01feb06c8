/*
 * Holds templates in a map behind a reader/writer lock, each stamped with the time of its Store.
 * Fetch looks up under the shared lock, judges the age with no lock held, and takes the exclusive
 * lock only to remove an expired entry. Age is checked only in Fetch, so an entry nobody asks for
 * stays until it is replaced or removed.
 */
#include "decoder/nflow/cached/templates.h"

#include <mutex>

namespace ostrel::decoder::nflow::cached::detail {

template <typename KeyT, typename Names>
void TemplateCache<KeyT, Names>::Store(const KeyT& key, templates::Template tmpl,
                                       std::shared_ptr<const TemplatePlan> plan) {
  Store(key,
        std::make_shared<const StoredTemplate>(StoredTemplate{std::move(tmpl), std::move(plan)}));
}

template <typename KeyT, typename Names>
void TemplateCache<KeyT, Names>::Store(const KeyT& key, TemplatePtr tmpl) {
  // The clock is read before locking, so readers do not wait for it.
  const int64_t now = clock_();
  std::unique_lock lock(mu_);
  cache_.insert_or_assign(key, Entry{now, std::move(tmpl)});
}

template <typename KeyT, typename Names>
std::expected<TemplatePtr, std::string> TemplateCache<KeyT, Names>::Fetch(const KeyT& key) {
  Entry entry;
  {
    std::shared_lock lock(mu_);
    auto found = cache_.find(key);
    if (found == cache_.end()) return std::unexpected(Error(key, " not found!"));
    // The copy shares ownership, so the template outlives a replacement or removal once the lock
    // is released.
    entry = found->second;
  }
  const int64_t now = clock_();
  // The limit is inclusive: stored at 1000, a template is served up to 15400 and expired at 15401.
  if (entry.timestamp >= now - kTemplateTTL) return entry.tmpl;

  // Another task may have stored a fresh template under this key since the
  // lookup; only a still expired entry is removed, so that template stays.
  {
    std::unique_lock lock(mu_);
    auto found = cache_.find(key);
    if (found != cache_.end() && found->second.timestamp < now - kTemplateTTL) {
      cache_.erase(found);
    }
  }
  // This call reports expiry even if a fresh template arrived meanwhile; the next Fetch finds that
  // one.
  return std::unexpected(Error(key, " has expired!"));
}

template <typename KeyT, typename Names>
void TemplateCache<KeyT, Names>::Remove(const KeyT& key) {
  std::unique_lock lock(mu_);
  cache_.erase(key);
}

template <typename KeyT, typename Names>
size_t TemplateCache<KeyT, Names>::size() const {
  std::shared_lock lock(mu_);
  return cache_.size();
}

template <typename KeyT, typename Names>
std::string TemplateCache<KeyT, Names>::Error(const KeyT& key, std::string_view what) const {
  std::string text(Names::kPrefix);
  text += std::to_string(key.TemplateID);
  text += " from ";
  text += key.ExportIP;
  text += what;
  return text;
}

template class TemplateCache<IpfixTemplateKey, IpfixNames>;
template class TemplateCache<Nf9TemplateKey, Nf9Names>;

}  // namespace ostrel::decoder::nflow::cached::detail
