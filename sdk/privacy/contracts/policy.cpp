/*
 * Takes a policy's default analytics name from its registration; an unregistered type has none.
 */
#include "sdk/privacy/contracts/policy.h"

#include "engine/data/type.h"

namespace sdk::privacy {

std::optional<std::string> IPolicy::AnalyticsIdentifier() const {
  const engine::TypeInfo* type = engine::FindType(typeid(*this));
  if (!type) return std::nullopt;
  // Without a dot, `npos + 1` wraps to 0 and the whole name is returned.
  return type->name.substr(type->name.rfind('.') + 1);
}

}  // namespace sdk::privacy
