#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/data/type.h"
#include "sdk/configuration/serialization/type_reference.h"
#include "sdk/foundation/logging/logger.h"
#include "sdk/privacy/contracts/trait_provider.h"

namespace sdk::privacy {

struct PrivacyConfig {
  static constexpr std::string_view kConfigId = "sdk-privacy";
  static void Describe(engine::Type<PrivacyConfig>& type);

  /// Providers to ask first, in this order. Every trait that they leave out gets its default.
  std::vector<TypeReference> UserTraitProviderTypes;
};

/// Chooses one provider type for each trait. Main thread only.
class DefaultUserTraitProviderRegistry {
 public:
  using Types = std::vector<const engine::TypeInfo*>;

  /// Traits are fetched in the order of their registration, so one that others read comes first.
  template <class TUserTrait>
  static void RegisterTrait(std::string_view fullName) {
    engine::RegisterType<TUserTrait, IUserTrait>(fullName);
    AddTrait({&engine::TypeOf<TUserTrait>(), &engine::TypeOf<IUserTraitProvider<TUserTrait>>()});
  }

  template <class Provider, class TUserTrait>
  static void RegisterProvider(std::string_view fullName) {
    engine::RegisterType<Provider, IUserTraitProvider<TUserTrait>, IAnyUserTraitProvider>(fullName);
  }

  explicit DefaultUserTraitProviderRegistry(std::shared_ptr<ILogger> logger) : _logger(std::move(logger)) {}

  /// The first configured provider of each trait, in their order, and then one for each trait that they leave out.
  Types SanitizeProviderList(const std::vector<TypeReference>& configured) const;

 private:
  struct Trait {
    const engine::TypeInfo* type;
    const engine::TypeInfo* providerInterface;
    bool operator==(const Trait&) const = default;
  };

  static void AddTrait(Trait trait);
  /// Null when the trait has no provider.
  const engine::TypeInfo* ResolveProviderType(const Trait& trait) const;

  /// The registered traits, in the order of their registration; the app's, as the type registrations are.
  static std::vector<Trait>& Traits();
  std::shared_ptr<ILogger> _logger;
};

}  // namespace sdk::privacy
