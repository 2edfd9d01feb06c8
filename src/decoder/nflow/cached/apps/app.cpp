/*
 * Gives an application identifier its attributes and sees to it that they include a name. Fetch
 * reads the cached entry for the key; when that is missing, expired or nameless, it builds a name
 * with defaultAppName and passes it to Store. Store hands the cache a size made of a fixed part
 * plus the lengths of the key's two strings.
 */
#include "decoder/nflow/cached/apps/app.h"

#include <mutex>
#include <string_view>
#include <variant>

#include "decoder/enum/iana/iana.h"
#include "decoder/enum/ieee/ieee.h"
#include "decoder/nflow/cached/eviction/agepurge.h"

namespace ostrel::decoder::nflow::cached::apps {

size_t App::Hash::operator()(const AppIndex& key) const noexcept {
  size_t h = std::hash<std::string_view>{}(key.ExportIP);
  for (uint64_t part : {key.AppID.Class, key.AppID.PEN, key.AppID.Selector}) {
    h ^= std::hash<uint64_t>{}(part) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  }
  return h ^ std::hash<std::string_view>{}(key.AppID.App);
}

std::string App::defaultAppName(const nflow::AppID& id) const {
  std::string engine;
  if (auto name = enums::iana::IpfixClassEngineID.Lookup(id.Class)) {
    engine = *name;
  } else {
    engine = "unknown (" + std::to_string(id.Class) + ")";
  }
  // The fallback text. If engine 200 has no name, selector 7 gives "unknown (200) (7)".
  const std::string plain = engine + " (" + std::to_string(id.Selector) + ")";
  switch (id.Class) {
    case 1:
      if (auto proto = enums::iana::IPProto.Lookup(id.Selector)) return std::string(proto->Label);
      return plain;
    case 3:
      // The key carries the protocol, so selector 443 is looked up as "TCP:443".
      if (auto service = enums::iana::ServiceNames.Lookup("TCP:" + std::to_string(id.Selector))) {
        return std::string(*service);
      }
      return plain;
    case 18:
      if (auto type = enums::ieee::EtherType.Lookup(id.Selector)) return std::string(*type);
      return plain;
    case 19:
      if (auto sap = enums::iana::Llc.Lookup(id.Selector)) return std::string(*sap);
      return plain;
    case 20:
      return engine + " (PEN " + std::to_string(id.PEN) + " - " + std::to_string(id.Selector) + ")";
    default:
      return plain;
  }
}

optiondata::Attrs App::Fetch(const AppIndex& key) {
  const auto entry = cache_.Find(key);
  // An entry aged exactly kAppTTL seconds still counts as fresh.
  if (entry && entry->timestamp >= clock_->UnixSeconds() - kAppTTL) {
    const Value* name = entry->attrs ? entry->attrs->Get("app.name") : nullptr;
    const auto* text = name ? get_if<Text>(name) : nullptr;
    // A name that is not Text is kept; a missing or empty one gets the default.
    if (name != nullptr && (text == nullptr || !text->empty())) return entry->attrs;
    // The name is set on a copy, so holders of the cached record do not see it change.
    auto named = std::make_shared<Record>(entry->attrs ? *entry->attrs : Record());
    named->Set("app.name", defaultAppName(key.AppID));
    Store(key, *named);
    return named;
  }
  if (entry) Remove(key);
  auto named = std::make_shared<Record>();
  named->Set("app.name", defaultAppName(key.AppID));
  Store(key, *named);
  return named;
}

void App::Store(const AppIndex& key, const Record& attrs) {
  cache_.Merge(key, attrs, eviction::kLookupEntryBytes + key.ExportIP.size() + key.AppID.App.size(),
               [](Record&) {});
}

std::shared_ptr<App> NewApp(int64_t size, const utils::clock::Clock& clock) {
  return std::make_shared<App>(size, clock);
}

}  // namespace ostrel::decoder::nflow::cached::apps
