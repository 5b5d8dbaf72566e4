/*
 * Decides from a table of policies and the current game state whether an ad type may load or show.
 * The type's feature toggle is tested first, then every rule of the list asked for must agree. The
 * same rules supply the refusal message and the state of the impression cap.
 */
#include "sdk/ads/policies/ad_blockers.h"

#include <algorithm>

namespace sdk::ads {

const AdPolicyGroup* PolicyAdBlocker::FindGroup(AdType type) const {
  const auto entry = policies->AdPolicyGroups.find(type);
  return entry == policies->AdPolicyGroups.end() ? nullptr : &entry->second;
}

const AdPolicyGroup* PolicyAdBlocker::GroupInUse(AdType type) const {
  return policies && policies->UseAdPolicies ? FindGroup(type) : nullptr;
}

bool PolicyAdBlocker::IsAdTypeAllowed(AdType type) const {
  const AdPolicyGroup* group = GroupInUse(type);
  // GroupInUse is also null before a table is set, so policies is tested here as well; without
  // that, every type would be allowed until then.
  return policies && (!group || group->FeatureTogglePolicy.IsAdAllowed(gameState));
}

bool PolicyAdBlocker::Allows(AdType type, AdPolicyGroup::Policies AdPolicyGroup::*rules) const {
  if (!IsAdTypeAllowed(type)) return false;
  const AdPolicyGroup* group = GroupInUse(type);
  // A type without a group in use passes, and so does an empty list, since all_of is true for it.
  return !group ||
         std::ranges::all_of(group->*rules, [this](const auto& rule) { return rule->IsAdAllowed(gameState); });
}

std::string PolicyAdBlocker::CreateCannotShowAdMessage(AdType type) const {
  if (!policies) return "PolicyAdBlocker is not initialized.";
  const AdPolicyGroup* group = FindGroup(type);
  if (!group) return "No policies are defined for this ad type. Something went wrong.";

  std::string message;
  for (const auto* rules : {&group->CanShowPolicies, &group->CanPreloadPolicies}) {
    for (const auto& rule : *rules) {
      if (!rule->IsAdAllowed(gameState)) message += (message.empty() ? "" : "\n") + rule->Description();
    }
  }
  return message;
}

AdCapResult PolicyAdBlocker::GetAdCapReached(AdType type) const {
  const AdPolicyGroup* group = GroupInUse(type);
  if (!group) return {};
  for (const auto& rule : group->CanShowPolicies) {
    // The first cooldown rule in the list gives the answer, with its limits even while the cap is
    // not reached. A later one is not looked at.
    if (const auto* cap = dynamic_cast<const CooldownOnXImpressionsPolicy*>(rule.get())) {
      return {!cap->IsAdAllowed(gameState), cap->ImpressionsToCooldown, cap->CooldownDuration};
    }
  }
  return {};
}

}  // namespace sdk::ads
