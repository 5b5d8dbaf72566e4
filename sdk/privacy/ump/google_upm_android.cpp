/*
 * Wraps the consent platform for the provider: a timed update of the consent information, the
 * forms, and reads of the stored state. The update must succeed in time before the wrapper counts
 * as initialized. Consent failures end in the log, so callers judge the outcome by the state they
 * read afterwards.
 */
#include "sdk/privacy/ump/google_upm_android.h"

#include "engine/core/log.h"
#include "sdk/configuration/serialization/config_range.h"
#include "sdk/privacy/ump/android_bridge.h"

namespace sdk::privacy {
namespace {

using platform::ConsentPlatform;

void LogFailure(std::string_view prefix, const ConsentException& failure) {
  engine::Log::Error("{}{}: {}", prefix, failure.TypeName(), failure.what());
}

// Catches only `ConsentException`; other exceptions reach the caller. The prefixes are views that
// are read after the wait, so they must outlive the form, as literals do.
engine::Task<> AwaitDismissal(engine::Task<> form, std::string_view networkPrefix, std::string_view errorPrefix) {
  try {
    co_await form;
  } catch (const ConsentException& failure) {
    if (failure.IsNetworkError()) {
      engine::Log::Warning("{}{}", networkPrefix, failure.what());
    } else {
      LogFailure(errorPrefix, failure);
    }
  }
}

}  // namespace

void GoogleUmpConfig::Describe(engine::Type<GoogleUmpConfig>& type) {
  type.Field("InitializationTimeoutSeconds", &GoogleUmpConfig::InitializationTimeoutSeconds).Mark(ConfigRange{1, 60});
}

engine::Task<> GoogleUpmAndroid::Initialize() {
  if (initialized) co_return;
  const engine::Task<> update = ConsentInformation::RequestConsentInfoUpdate();
  // Read at each attempt, so a changed limit applies from the next one.
  const auto limit = engine::TimeSpan::FromSeconds(_configHandle->Config()->InitializationTimeoutSeconds);
  const bool answered = co_await engine::FinishesWithin(update, limit);
  if (!answered) {
    // The update goes on without anyone awaiting it, so its later failure is waived here.
    // `initialized` stays false, and another call sends a new request.
    update.IgnoreFailure();
    _metrics.initTimeout->Record(1);
    co_return;
  }
  try {
    // Finishing in time includes failing in time: this rethrows the failure, and only a success
    // reaches the next line.
    update.Get();
    initialized = true;
  } catch (const ConsentException& failure) {
    LogFailure("Failed request consent update: ", failure);
  }
}

bool GoogleUpmAndroid::HasCollectedConsent() const {
  return platform::GetConsentPlatform().GetConsentStatus() == platform::ConsentStatus::Obtained;
}

std::string GoogleUpmAndroid::GetVendorConsents() const {
  // Holds purposes, not vendors: the digit at position n answers for purpose n.
  return platform::GetConsentPlatform().GetString("IABTCF_PurposeConsents");
}

// Derived from the status of the privacy options. Anything but the two named texts counts as
// NotRequired, on which the provider grants without a form.
ConsentRequirement GoogleUpmAndroid::GetConsentCollectionRequirement() const {
  const std::string_view status = platform::GetConsentPlatform().GetPrivacyOptionsRequirementStatus();
  if (status == ConsentPlatform::kRequired) return ConsentRequirement::Required;
  return status == ConsentPlatform::kUnknown ? ConsentRequirement::Unknown : ConsentRequirement::NotRequired;
}

engine::Task<> GoogleUpmAndroid::CollectConsent() {
  // Returns at once when initialized. Otherwise it tries again without the provider's pause, and
  // the form is requested even if that fails.
  co_await Initialize();
  const engine::Task<> form =
      AwaitDismissal(UserMessagingPlatform::LoadAndShowConsentFormIfRequired(),
                     "Failed to show consent. Network error: ", "Failed to show consent form: ");
  co_await form;
}

engine::Task<> GoogleUpmAndroid::OpenConsentManagement() {
  return AwaitDismissal(UserMessagingPlatform::ShowPrivacyOptionForm(),
                        "Failed to privacy options form. Network error: ", "Failed to show privacy options form: ");
}

}  // namespace sdk::privacy
