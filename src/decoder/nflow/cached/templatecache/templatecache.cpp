#include "decoder/nflow/cached/templatecache/templatecache.h"

#include <mutex>

#include "utils/iptext/iptext.h"

namespace ostrel::decoder::nflow::cached::templatecache::detail {

template <typename KeyT, typename Names>
void TemplateCache<KeyT, Names>::Store(const KeyT& key, templates::Template tmpl,
                                       std::shared_ptr<const TemplatePlan> plan) {
  Store(key,
        std::make_shared<const StoredTemplate>(StoredTemplate{std::move(tmpl), std::move(plan)}));
}

template <typename KeyT, typename Names>
void TemplateCache<KeyT, Names>::Store(const KeyT& key, TemplatePtr tmpl) {
  const int64_t now = clock_->UnixSeconds();
  // A template weighs its fields, and one more so that an empty one counts.
  const size_t weight = (tmpl ? tmpl->Template.Fields.size() : 0) + 1;
  size_t evicted = 0;
  {
    std::unique_lock lock(mu_);
    evicted = cache_.Put(key, {now, std::move(tmpl), weight});
  }
  evictions_.Report(evicted);
}

template <typename KeyT, typename Names>
std::expected<TemplatePtr, std::string> TemplateCache<KeyT, Names>::Fetch(const KeyT& key) {
  int64_t stamp = 0;
  TemplatePtr tmpl;
  {
    std::shared_lock lock(mu_);
    const auto* found = cache_.Find(key);
    if (found == nullptr) return std::unexpected(Error(key, " not found!"));
    stamp = found->timestamp;
    tmpl = found->value;
  }
  const int64_t now = clock_->UnixSeconds();
  if (stamp >= now - kTemplateTTL) return tmpl;

  // Another task may have stored a fresh template under this key since the
  // lookup; only a still expired entry is removed, so that template stays.
  {
    std::unique_lock lock(mu_);
    const auto* found = cache_.Find(key);
    if (found != nullptr && found->timestamp < now - kTemplateTTL) cache_.Erase(key);
  }
  return std::unexpected(Error(key, " has expired!"));
}

template <typename KeyT, typename Names>
void TemplateCache<KeyT, Names>::Remove(const KeyT& key) {
  std::unique_lock lock(mu_);
  cache_.Erase(key);
}

template <typename KeyT, typename Names>
size_t TemplateCache<KeyT, Names>::size() const {
  std::shared_lock lock(mu_);
  return cache_.size();
}

template <typename KeyT, typename Names>
size_t TemplateCache<KeyT, Names>::weight() const {
  std::shared_lock lock(mu_);
  return cache_.weight();
}

template <typename KeyT, typename Names>
std::string TemplateCache<KeyT, Names>::Error(const KeyT& key, std::string_view what) const {
  std::string text(Names::kPrefix);
  text += std::to_string(key.TemplateID);
  text += " from ";
  utils::iptext::AppendIP(text, key.Exporter.IP.Span());
  text += what;
  return text;
}

template class TemplateCache<TemplateKey, IpfixNames>;
template class TemplateCache<TemplateKey, Nf9Names>;

}  // namespace ostrel::decoder::nflow::cached::templatecache::detail
