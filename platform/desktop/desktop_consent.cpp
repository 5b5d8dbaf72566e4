#include "platform/desktop/desktop_consent.h"

#include "engine/core/tasks/main_thread.h"
#include "engine/scene/prefab.h"
#include "engine/ui/controls/button.h"
#include "platform/network.h"
#include "platform/preferences.h"

namespace platform::desktop {
namespace {

constexpr std::string_view kService = "consent";
constexpr std::string_view kPurposeConsentsKey = "IABTCF_PurposeConsents";
constexpr std::size_t kPurposeCount = 11;

/// On the thread of the form, as the platform does, so that what the player answered reaches the SDK in the frame
/// that closes the form.
void Dismiss(const ConsentPlatform::OnConsentFormDismissedListener& listener, const std::optional<FormError>& error) {
  listener(error);
}

}  // namespace

void DesktopConsent::RequestConsentInfoUpdate(OnConsentInfoUpdateSuccessListener onSuccess,
                                              OnConsentInfoUpdateFailureListener onFailure) {
  journal.Record(kService, "requestConsentInfoUpdate");
  Update(std::move(onSuccess), std::move(onFailure));
}

engine::Task<> DesktopConsent::Update(OnConsentInfoUpdateSuccessListener onSuccess,
                                      OnConsentInfoUpdateFailureListener onFailure) {
  co_await engine::DelaySeconds(profile.consentDelay);
  const std::optional<FormError> error = Obstacle();
  isUpdated = isUpdated || !error;
  co_await engine::ToPool();
  error ? onFailure(*error) : onSuccess();
}

std::optional<FormError> DesktopConsent::Obstacle() const {
  if (!GetNetwork().IsReachable()) return FormError{FormError::kInternetError, "The device is offline."};
  if (profile.consent == ConsentBehaviour::kError) return FormError{FormError::kInternalError, "Told to fail."};
  return std::nullopt;
}

ConsentStatus DesktopConsent::GetConsentStatus() {
  if (GetPreferences().HasKey(kPurposeConsentsKey)) return ConsentStatus::Obtained;
  if (!isUpdated) return ConsentStatus::Unknown;
  return profile.RegionRequiresConsent() ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

std::string_view DesktopConsent::GetPrivacyOptionsRequirementStatus() {
  if (!isUpdated) return kUnknown;
  return profile.RegionRequiresConsent() ? kRequired : kNotRequired;
}

void DesktopConsent::LoadAndShowConsentFormIfRequired(OnConsentFormDismissedListener onDismissed) {
  journal.Record(kService, "loadAndShowConsentFormIfRequired");
  const ConsentStatus status = GetConsentStatus();
  if (status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired) {
    return Dismiss(onDismissed, std::nullopt);
  }
  ShowForm("prefabs/stand_ins/consent#ConsentForm", std::move(onDismissed));
}

void DesktopConsent::ShowPrivacyOptionsForm(OnConsentFormDismissedListener onDismissed) {
  journal.Record(kService, "showPrivacyOptionsForm");
  ShowForm("prefabs/stand_ins/consent#PrivacyOptionsForm", std::move(onDismissed));
}

engine::Task<> DesktopConsent::ShowForm(std::string prefab, OnConsentFormDismissedListener onDismissed) {
  std::optional<FormError> error = Obstacle();
  if (!error && !isUpdated) error = FormError{FormError::kTimeOut, "The consent information has not arrived."};
  if (!error) {
    const engine::Task<bool> answer = Ask(prefab);
    const bool accepts = co_await answer;
    GetPreferences().SetString(kPurposeConsentsKey, std::string(kPurposeCount, accepts ? '1' : '0'));
    GetPreferences().Flush();
  }
  Dismiss(onDismissed, error);
}

engine::Task<bool> DesktopConsent::Ask(const std::string& prefab) {
  const auto* form = profile.consent == ConsentBehaviour::kAsk ? engine::Assets::Load<engine::Prefab>(prefab) : nullptr;
  engine::Object* page = form ? form->Instantiate() : nullptr;
  if (!page) return engine::CompletedTask(profile.consent == ConsentBehaviour::kAccept);

  page->KeepAcrossScenes();
  const engine::CompletionSource<bool> answer;
  for (const bool accepts : {true, false}) {
    auto* button = page->FindDescendant(accepts ? "Accept" : "Refuse")->Get<engine::ui::Button>();
    button->onClick.Subscribe(page, [page, answer, accepts] {
      answer.TrySetResult(accepts);
      page->Destroy();
    });
  }
  return answer.GetTask();
}

void DesktopConsent::RunOnUiThread(std::function<void()> action) { engine::MainThread::Post(std::move(action)); }

std::string DesktopConsent::GetString(std::string_view key) { return GetPreferences().GetString(key); }

}  // namespace platform::desktop
