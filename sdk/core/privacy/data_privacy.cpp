/*
 * Answers the game's privacy questions by asking the one `PrivacyService` each time; no answer is
 * stored here, so a changed policy shows at the next call.
 */
#include "sdk/core/privacy/data_privacy.h"

#include "sdk/core/privacy/privacy_service.h"

namespace sdk::DataPrivacy {
namespace {

bool IsGranted(ConsentKind kind) { return PrivacyService::Instance().GetConsentStatus(kind) == ConsentStatus::Granted; }

}  // namespace

bool Manager::IsGdprProtectedRegion() {
  const PrivacyService& service = PrivacyService::Instance();
  // The order matters: the region query throws while there is no privacy module, and the first
  // test keeps it from being reached before the service is initialized.
  return service.IsInitialized() && service.RegionRequiresConsentManagement(ConsentKind::AdsTailoring);
}

engine::Task<> Manager::ShowDataPrivacySettings() {
  if (!PrivacyService::Instance().IsInitialized()) co_return;
  OnShow.Raise();
  co_await PrivacyService::Instance().ShowConsentManagement(ConsentKind::AdsTailoring);
  OnDismiss.Raise();
}

bool Manager::IsAboveRequiredAge() { return IsGranted(ConsentKind::AboveRequiredAge); }

bool Manager::IsTermsAndConditionsAccepted() { return IsGranted(ConsentKind::TermsAndConditions); }

bool Manager::IsAnalyticsGranted() { return IsGranted(ConsentKind::Tracking); }

bool Manager::IsTailoredAdsGranted() { return IsGranted(ConsentKind::AdsTailoring); }

bool Manager::IsIOSIDFAFlowDone() {
  // A denial counts as done just as a grant does.
  return PrivacyService::Instance().GetConsentStatus(ConsentKind::Tracking) != ConsentStatus::NotDetermined;
}

}  // namespace sdk::DataPrivacy
