/*
 * Answers whether this is the first launch to ask, by claiming a stored flag once and keeping the
 * result.
 */
#include "sdk/services/identity/onboarding_session_info.h"

#include "engine/core/global.h"

#include "platform/preferences.h"

namespace sdk {
namespace {

constexpr char kAlreadyRequestedKey[] = "pelkogames.pelkokorvel.remoteconfiguration.first_time_already_requested";

bool ClaimFirstSession() {
  platform::Preferences& preferences = platform::GetPreferences();
  if (preferences.HasKey(kAlreadyRequestedKey)) return false;
  preferences.SetInt(kAlreadyRequestedKey, 1);
  preferences.Flush();
  return true;
}

}  // namespace

bool OnboardingSessionInfo::IsOnboardingSession() {
  // The claim must run only once per launch: a second one would find the key and answer false.
  struct KeptIsFirst {
    bool isFirst = ClaimFirstSession();
  };
  const bool& isFirst = engine::Global<KeptIsFirst>().isFirst;
  return isFirst;
}

}  // namespace sdk
