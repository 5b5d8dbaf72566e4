#pragma once

#include "engine/core/ref.h"
#include "engine/core/tasks/task.h"
#include "platform/consent.h"
#include "platform/desktop/device_profile.h"
#include "platform/desktop/journal.h"

namespace platform::desktop {

/// Asks by the profile's region, and draws its forms above every scene. The desktop's UI thread is the main thread.
class DesktopConsent final : public ConsentPlatform, public engine::Tracked {
 public:
  DesktopConsent(const DeviceProfile& profile, Journal& journal) : profile(profile), journal(journal) {}

  void RequestConsentInfoUpdate(OnConsentInfoUpdateSuccessListener onSuccess,
                                OnConsentInfoUpdateFailureListener onFailure) override;
  ConsentStatus GetConsentStatus() override;
  std::string_view GetPrivacyOptionsRequirementStatus() override;
  void LoadAndShowConsentFormIfRequired(OnConsentFormDismissedListener onDismissed) override;
  void ShowPrivacyOptionsForm(OnConsentFormDismissedListener onDismissed) override;
  void RunOnUiThread(std::function<void()> action) override;
  std::string GetString(std::string_view key) override;

 private:
  std::optional<FormError> Obstacle() const;
  engine::Task<> Update(OnConsentInfoUpdateSuccessListener onSuccess, OnConsentInfoUpdateFailureListener onFailure);
  engine::Task<> ShowForm(std::string prefab, OnConsentFormDismissedListener onDismissed);
  /// Whether the user accepts.
  engine::Task<bool> Ask(const std::string& prefab);

  const DeviceProfile& profile;
  Journal& journal;
  bool isUpdated = false;
};

}  // namespace platform::desktop
