#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/tasks/task.h"
#include "engine/data/type.h"

namespace sdk::DataPrivacy {

enum class ConsentKind { TermsAndConditions, Tracking, AboveRequiredAge, AdsTailoring };
enum class ConsentStatus { NotDetermined, Denied, Restricted, Granted };

enum class AttPopupTiming { BeforeAdsTailoringConsent = 0, AfterAdsTailoringConsent = 10 };

inline engine::EnumInfo DescribeEnum(AttPopupTiming) {
  return {"AttPopupTiming",
          {"BeforeAdsTailoringConsent", {"AfterAdsTailoringConsent", AttPopupTiming::AfterAdsTailoringConsent}}};
}

/// For the tracking prompt of other platforms. Here they are only part of the configuration's format.
struct AppTrackingTransparencySettings {
  static void Describe(engine::Type<AppTrackingTransparencySettings>& type);

  std::string PopupMessage =
      "We use your information in order to enhance your game experience, by serving you personalized ads and "
      "measuring the performance of our game.";
  AttPopupTiming ShowPopupTiming = AttPopupTiming::AfterAdsTailoringConsent;
  bool ShowPopupIfAdsTailoringConsentWasDeclined = false;
};

struct PrivacyConfig {
  static constexpr std::string_view kConfigId = "pelko-privacy-config";
  static void Describe(engine::Type<PrivacyConfig>& type);

  /// With false no consent is announced; queries are still answered.
  bool EnablePrivacyService = true;
  DataPrivacy::AppTrackingTransparencySettings AppTrackingTransparencySettings;
};

/// The privacy module's policies in the facade's terms: a status for each kind of consent. Only `Tracking` has an
/// answer of its own; the other kinds follow the consent to tailored ads. Main thread only.
class PrivacyService final : public engine::Tracked {
 public:
  static PrivacyService& Instance();

  /// Called by the boot after the privacy flow.
  void Initialize();
  bool IsInitialized() const { return initialized; }

  /// Throws `std::logic_error` while the policies are not ready.
  ConsentStatus GetConsentStatus(ConsentKind consentKind) const;
  /// Only `AdsTailoring` can be managed.
  bool RegionRequiresConsentManagement(ConsentKind consentKind) const;
  /// Fails where that consent needs no management. For the other kinds it ends at once.
  engine::Task<> ShowConsentManagement(ConsentKind consentKind);
  /// Runs the privacy flow if it is still needed.
  engine::Task<> RequestAllConsents();
  /// Consents are only ever asked for together, so this ends at once.
  engine::Task<> AskForConsent(ConsentKind /*consentKind*/) { return engine::CompletedTask(); }

  /// For all four kinds, after every update of the policies.
  engine::Event<ConsentKind, ConsentStatus> ConsentStatusChanged;
  engine::Event<> Initialized;

 private:
  void NotifyConsentsChanged();

  bool initialized = false;
};

/// Remembers the consents that were announced after the boot's privacy flow, that is, those that the user has
/// reviewed in this launch.
class PrivacyInformation {
 public:
  static void Initialize();
  static std::optional<ConsentStatus> AnnouncedStatus(ConsentKind consentKind);

 private:
  /// The app's announced statuses.
  static std::map<ConsentKind, ConsentStatus>& Statuses();
};

}  // namespace sdk::DataPrivacy
