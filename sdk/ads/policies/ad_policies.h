#pragma once

#include <map>
#include <memory>
#include <vector>

#include "sdk/ads/policies/policy_rules.h"

namespace sdk::ads {

struct AdPolicyConfig;

/// The rules of one ad type. All of a list must allow.
struct AdPolicyGroup {
  using Policies = std::vector<std::unique_ptr<const IAdPolicy>>;

  ads::FeatureTogglePolicy FeatureTogglePolicy;
  Policies CanShowPolicies;
  Policies CanPreloadPolicies;
};

struct AdPolicies {
  static AdPolicies FromConfig(const AdPolicyConfig& config, bool isFirstGameSession);

  bool UseAdPolicies = true;
  /// A type without a group is always allowed.
  std::map<AdType, AdPolicyGroup> AdPolicyGroups;
};

}  // namespace sdk::ads
