#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace platform {

/// Why an update or a form failed.
struct FormError {
  static constexpr int kInternalError = 1;
  static constexpr int kInternetError = 2;
  static constexpr int kInvalidOperation = 3;
  static constexpr int kTimeOut = 4;

  int errorCode = 0;
  std::string message;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// The consent platform, which knows where consent is required, shows its forms and stores the user's answer.
///
/// Each listener is called exactly once, after the call has returned, on a thread of the platform's own.
/// On Android each function is the Java method of the same name in the class that its comment gives.
class ConsentPlatform {
 public:
  using OnConsentInfoUpdateSuccessListener = std::function<void()>;
  using OnConsentInfoUpdateFailureListener = std::function<void(FormError)>;
  /// Without an error when the form closed normally or was not needed.
  using OnConsentFormDismissedListener = std::function<void(std::optional<FormError>)>;

  // The constants of com.google.android.ump.ConsentInformation$PrivacyOptionsRequirementStatus.
  static constexpr std::string_view kRequired = "REQUIRED";
  static constexpr std::string_view kNotRequired = "NOT_REQUIRED";
  static constexpr std::string_view kUnknown = "UNKNOWN";

  virtual ~ConsentPlatform() = default;

  // com.google.android.ump.ConsentInformation, from the main thread. The update takes default parameters.
  virtual void RequestConsentInfoUpdate(OnConsentInfoUpdateSuccessListener onSuccess,
                                        OnConsentInfoUpdateFailureListener onFailure) = 0;
  virtual ConsentStatus GetConsentStatus() = 0;
  /// `kUnknown` until an update has succeeded.
  virtual std::string_view GetPrivacyOptionsRequirementStatus() = 0;

  // com.google.android.ump.UserMessagingPlatform, only from within `RunOnUiThread`.
  virtual void LoadAndShowConsentFormIfRequired(OnConsentFormDismissedListener onDismissed) = 0;
  virtual void ShowPrivacyOptionsForm(OnConsentFormDismissedListener onDismissed) = 0;

  /// The current activity's: `action` runs later.
  virtual void RunOnUiThread(std::function<void()> action) = 0;
  /// Of the default shared preferences of androidx.preference.PreferenceManager; empty for a key that is absent.
  virtual std::string GetString(std::string_view key) = 0;
};

inline ConsentPlatform& GetConsentPlatform() { return Installed<ConsentPlatform>(); }

}  // namespace platform
