#pragma once

#include "engine/core/global.h"

#include <memory>

#include "engine/core/event.h"
#include "engine/core/tasks/task.h"
#include "engine/data/type.h"
#include "sdk/privacy/contracts/policy.h"

namespace sdk::privacy {

/// Decides what each SDK module may do with the user's data, asking the user where it must. Main thread only.
///
/// The boot's first phase creates the class that is registered with this base through the `DependencyActivator`,
/// publishes it as `Instance`, and awaits `InitializeAsync` and `RunFlowIfNeededAsync`. If there is no such class, or
/// either task fails, that phase fails.
class IPrivacyService {
 public:
  virtual ~IPrivacyService() = default;

  /// Null until the boot has published it.
  static inline engine::GlobalMember<std::shared_ptr<IPrivacyService>, IPrivacyService> Instance;

  virtual bool ArePoliciesReady() const = 0;
  /// Whether this user must be offered the consent-management window.
  virtual bool IsAdsTailoringConsentManagementRequired() const = 0;

  /// A copy of the current policy: read it again on `PoliciesUpdated`.
  /// Throws `std::logic_error` before the policies are ready, and `std::out_of_range` when there is none of that type.
  template <class TPolicy>
  TPolicy Get() const {
    return dynamic_cast<const TPolicy&>(GetPolicy(engine::TypeOf<TPolicy>()));
  }

  /// Loads the stored policies. Neither a damaged cache nor an unreachable consent platform fails it.
  virtual engine::Task<> InitializeAsync() = 0;
  /// May show the consent form. Afterwards the policies are ready.
  virtual engine::Task<> RunFlowIfNeededAsync() = 0;
  /// Ends when the window has closed. Fails with `std::logic_error` when management is not required.
  virtual engine::Task<> ShowAdsTailoringConsentManagementWindowAsync() = 0;

  /// When the policies become ready, and after each consent-management window.
  engine::Event<> PoliciesUpdated;

 protected:
  /// Throws as `Get` says.
  virtual const IPolicy& GetPolicy(const engine::TypeInfo& policyType) const = 0;
};

}  // namespace sdk::privacy
