/*
 * Keeps templates in a stamped cache, adding what is particular to them: how much one weighs and
 * how a failed lookup is worded. Both forms of Store end in StoreStamped, and Fetch maps the
 * outcome of FetchStamped to a template or an error text.
 */
#include "decoder/nflow/cached/templatecache/templatecache.h"

#include "utils/iptext/iptext.h"

namespace ostrel::decoder::nflow::cached::templatecache::detail {

template <typename KeyT, typename Names>
void TemplateCache<KeyT, Names>::Store(const KeyT& key, templates::Template tmpl,
                                       std::shared_ptr<const TemplatePlan> plan) {
  // Template and plan share one constant object, so a reader cannot get one without its matching
  // other.
  Store(key,
        std::make_shared<const StoredTemplate>(StoredTemplate{std::move(tmpl), std::move(plan)}));
}

template <typename KeyT, typename Names>
void TemplateCache<KeyT, Names>::Store(const KeyT& key, TemplatePtr tmpl) {
  // A template weighs its fields, and one more so that an empty one counts.
  const size_t weight = (tmpl ? tmpl->Template.Fields.size() : 0) + 1;
  // The weight is taken before the move empties tmpl: 20 fields weigh 21, a null pointer 1.
  this->StoreStamped(key, std::move(tmpl), weight);
}

template <typename KeyT, typename Names>
std::expected<TemplatePtr, std::string> TemplateCache<KeyT, Names>::Fetch(const KeyT& key) {
  TemplatePtr tmpl;
  switch (this->FetchStamped(key, tmpl)) {
    case eviction::Found::kFresh:
      return tmpl;
    case eviction::Found::kMissing:
      return std::unexpected(Error(key, " not found!"));
    case eviction::Found::kExpired:
      break;
  }
  return std::unexpected(Error(key, " has expired!"));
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

// The member bodies are visible only here, so another key or name type needs its own
// instantiation.
template class TemplateCache<TemplateKey, IpfixNames>;
template class TemplateCache<TemplateKey, Nf9Names>;

}  // namespace ostrel::decoder::nflow::cached::templatecache::detail
