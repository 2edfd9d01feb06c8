/*
 * Looks up names in two steps, address text and then port, returning views that point into the
 * table and so last only as long as it does.
 */
#include "decoder/nflow/cached/appuserdef.h"

namespace ostrel::decoder::nflow::cached {

std::string_view AppUserDef::Fetch(std::string_view address, uint64_t port) const {
  auto found = apps_.find(std::string(address));
  if (found == apps_.end()) return {};
  auto name = found->second.find(port);
  return name == found->second.end() ? std::string_view() : std::string_view(name->second);
}

std::shared_ptr<const AppUserDef> NewAppUserDef(bool /*enabled*/, const std::string& /*path*/) {
  return std::make_shared<const AppUserDef>();
}

}  // namespace ostrel::decoder::nflow::cached
