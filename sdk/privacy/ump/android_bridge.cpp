/*
 * Turns the listeners of the consent platform into tasks. Each call makes a completion source,
 * binds it into the listeners and returns its task; the listener settles it with a result or a
 * `ConsentException`. Forms are shown through the platform's UI thread.
 */
#include "sdk/privacy/ump/android_bridge.h"

#include <fmt/format.h>

namespace sdk::privacy {
namespace {

using platform::ConsentPlatform;
using platform::FormError;

// No error means success; a form's listener and the update's two callbacks thus share this one
// function.
void Complete(const engine::CompletionSource<>& source, const std::optional<FormError>& error) {
  error ? source.TrySetFailure(std::make_exception_ptr(ConsentException(*error))) : source.TrySetResult();
}

engine::Task<> ShowOnUiThread(void (ConsentPlatform::*show)(ConsentPlatform::OnConsentFormDismissedListener)) {
  const engine::CompletionSource<> dismissal;
  ConsentPlatform& consent = platform::GetConsentPlatform();
  // The listener keeps its own copy of the source, because the local one is gone before the form
  // is dismissed.
  consent.RunOnUiThread([&consent, show, dismissal] { (consent.*show)(std::bind_front(Complete, dismissal)); });
  return dismissal.GetTask();
}

}  // namespace

// A message "Failed" with code 3 reads "Failed Error Code: 3".
ConsentException::ConsentException(const FormError& error)
    : SdkException("Pelko.Sdk.GoogleUmp.ConsentException",
                   fmt::format("{0} Error Code: {1}", error.message, error.errorCode)),
      Code(error.errorCode) {}

engine::Task<> ConsentInformation::RequestConsentInfoUpdate() {
  const engine::CompletionSource<> update;
  platform::GetConsentPlatform().RequestConsentInfoUpdate(std::bind_front(Complete, update, std::nullopt),
                                                          std::bind_front(Complete, update));
  return update.GetTask();
}

engine::Task<> UserMessagingPlatform::LoadAndShowConsentFormIfRequired() {
  return ShowOnUiThread(&ConsentPlatform::LoadAndShowConsentFormIfRequired);
}

engine::Task<> UserMessagingPlatform::ShowPrivacyOptionForm() {
  return ShowOnUiThread(&ConsentPlatform::ShowPrivacyOptionsForm);
}

}  // namespace sdk::privacy
