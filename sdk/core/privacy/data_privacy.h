#pragma once

#include "engine/core/global.h"

#include "engine/core/event.h"
#include "engine/core/tasks/task.h"

namespace sdk::DataPrivacy {

/// The game's view of the user's privacy choices. Main thread only.
class Manager {
 public:
  /// Whether the user must be offered the privacy settings. False until the privacy flow is over.
  static bool IsGdprProtectedRegion();
  /// Ends when the window has closed; does nothing until the privacy flow is over. It fails outside a protected
  /// region, which is logged if nobody awaits it.
  static engine::Task<> ShowDataPrivacySettings();

  /// These throw `std::logic_error` while the policies are not ready.
  static bool IsAboveRequiredAge();
  static bool IsTermsAndConditionsAccepted();
  static bool IsAnalyticsGranted();
  static bool IsTailoredAdsGranted();
  static bool IsIOSIDFAFlowDone();
  static bool IsiOS14_5OrHigher() { return false; }

  /// Before and after the settings window.
  struct OnShowTag;
  static inline engine::GlobalEvent<engine::Event<>, OnShowTag> OnShow;
  struct OnDismissTag;
  static inline engine::GlobalEvent<engine::Event<>, OnDismissTag> OnDismiss;
};

}  // namespace sdk::DataPrivacy
