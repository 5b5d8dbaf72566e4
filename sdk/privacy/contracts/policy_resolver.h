#pragma once

#include <memory>

#include "engine/data/type.h"
#include "sdk/privacy/contracts/policy.h"
#include "sdk/privacy/contracts/user_traits.h"

namespace sdk::privacy {

/// Decides one type of policy. Resolvers keep no state and run on the main thread. They are registered with this base
/// and written against `PolicyResolver`. A policy of another type than `PolicyType` is a `std::bad_cast`.
class IPolicyResolver {
 public:
  virtual ~IPolicyResolver() = default;

  virtual const engine::TypeInfo& PolicyType() const = 0;
  /// Throws when a trait that it needs is missing.
  virtual std::unique_ptr<IPolicy> ResolveAny(const IFlowContext& flowContext) const = 0;
  /// One expired policy makes the whole flow run again at the next launch.
  virtual bool IsAnyExpired(const IPolicy& policy) const = 0;
};

template <class TPolicy>
class PolicyResolver : public IPolicyResolver {
 public:
  virtual TPolicy Resolve(const IFlowContext& flowContext) const = 0;
  virtual bool IsExpired(const TPolicy& /*policy*/) const { return false; }

  const engine::TypeInfo& PolicyType() const final { return engine::TypeOf<TPolicy>(); }
  std::unique_ptr<IPolicy> ResolveAny(const IFlowContext& flowContext) const final {
    return std::make_unique<TPolicy>(Resolve(flowContext));
  }
  bool IsAnyExpired(const IPolicy& policy) const final { return IsExpired(dynamic_cast<const TPolicy&>(policy)); }
};

/// For a resolver whose policy follows the consent-management window. Written against `SupportsAdsTailoringManagement`.
class ISupportsAdsTailoringManagement {
 public:
  virtual ~ISupportsAdsTailoringManagement() = default;

  /// Returns the policy that replaces `policy`.
  virtual std::unique_ptr<IPolicy> UpdateAnyPolicy(const IPolicy& policy,
                                                   const AdsTailoringConsentTrait& newConsentValue) const = 0;
};

template <class TPolicy>
class SupportsAdsTailoringManagement : public ISupportsAdsTailoringManagement {
 public:
  virtual TPolicy UpdatePolicy(TPolicy policy, const AdsTailoringConsentTrait& newConsentValue) const = 0;

  std::unique_ptr<IPolicy> UpdateAnyPolicy(const IPolicy& policy,
                                           const AdsTailoringConsentTrait& newConsentValue) const final {
    return std::make_unique<TPolicy>(UpdatePolicy(dynamic_cast<const TPolicy&>(policy), newConsentValue));
  }
};

}  // namespace sdk::privacy
