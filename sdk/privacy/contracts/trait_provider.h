#pragma once

#include <memory>

#include "engine/core/tasks/task.h"
#include "sdk/privacy/contracts/user_traits.h"

namespace sdk::privacy {

/// A provider of any trait, as the privacy service lists them. Main thread only.
class IAnyUserTraitProvider {
 public:
  virtual ~IAnyUserTraitProvider() = default;

  virtual std::shared_ptr<const IUserTrait> AnyUserTrait() const = 0;
  /// Providers are asked one at a time, and `context` holds the traits of the earlier ones. A failure, or a trait that
  /// is still null afterwards, is logged and leaves the trait out of the flow.
  virtual engine::Task<> FetchUserTraitAsync(std::shared_ptr<const IFlowContext> context) = 0;
};

/// Implementations are registered with this base and made by their default constructor.
template <class TUserTrait>
class IUserTraitProvider : public IAnyUserTraitProvider {
 public:
  /// The result of the last fetch; may be null before the first.
  virtual std::shared_ptr<const TUserTrait> UserTrait() const = 0;

  std::shared_ptr<const IUserTrait> AnyUserTrait() const final { return UserTrait(); }
};

/// A provider of the ads-tailoring consent that also lets the user change it later.
class IAdsTailoringManagementProvider : public IUserTraitProvider<AdsTailoringConsentTrait> {
 public:
  /// Whether consent management applies to this user, once the requirement has loaded.
  virtual bool IsManagementAvailable() const = 0;
  virtual engine::Task<> LoadManagementRequirementAsync() = 0;
  /// Ends when the window has closed, with the new consent in `UserTrait`.
  virtual engine::Task<> ShowManagementWindowAsync() = 0;
};

}  // namespace sdk::privacy
