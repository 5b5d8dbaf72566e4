/*
 * Declares the desktop implementations of the attribution, Firebase and Facebook interfaces. Each
 * keeps references to a profile and a journal, which must outlive it, and answers by the profile
 * as it is at that time, so `vendorsAvailable` may change between calls. Attribution and Facebook
 * also hold state of their own: the given configuration, and whether initialization succeeded.
 */
#pragma once

#include "platform/attribution.h"
#include "platform/desktop/device_profile.h"
#include "platform/desktop/journal.h"
#include "platform/vendor_analytics.h"

// The attribution and analytics vendors. They send nothing anywhere: the journal shows what they were told.
namespace platform::desktop {

/// Every install is organic.
class DesktopAttribution final : public AttributionSdk {
 public:
  DesktopAttribution(const DeviceProfile& profile, Journal& journal) : profile(profile), journal(journal) {}

  void InitSdk(AdjustConfig config) override;
  void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
  void TrackEvent(const std::string& token, const TextParameters& callbackParameters,
                  const TextParameters& partnerParameters) override;
  void TrackAdRevenue(const AttributedAdRevenue& revenue) override;
  void TrackThirdPartySharing(const std::string& partner, const TextParameters& granularOptions) override;
  void GetAdid(std::function<void(std::string)> onAnswer) override;
  void GetAttribution(std::function<void(std::optional<Attribution>)> onAnswer) override;

 private:
  // Empty while the vendors are unavailable, and until `InitSdk` has made an id.
  std::string Adid() const;
  // Does nothing for an empty listener. `eventToken` is empty when the receipt is for a session.
  void SendReceipt(const std::function<void(const AttributionReceipt&)>& listener, std::string eventToken) const;

  const DeviceProfile& profile;
  Journal& journal;
  // Replaced by each `InitSdk`; its listener for events serves the calls of `TrackEvent` that
  // follow.
  AdjustConfig config;
};

// Keeps no settings: the switches for debug logging and collection are noted in the journal and do
// not stop `LogEvent`.
class DesktopFirebase final : public FirebaseSdk {
 public:
  DesktopFirebase(const DeviceProfile& profile, Journal& journal) : profile(profile), journal(journal) {}

  void CheckAndFixDependenciesAsync(std::function<void(std::optional<std::string>)> onAnswer) override;
  void SetDebugLogging(bool enabled) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void LogEvent(std::string_view name, const Parameters& parameters) override;
  void SetCustomKey(std::string_view key, std::string_view value) override;

 private:
  const DeviceProfile& profile;
  Journal& journal;
};

class DesktopFacebook final : public FacebookSdk {
 public:
  DesktopFacebook(const DeviceProfile& profile, Journal& journal) : profile(profile), journal(journal) {}

  void Init(std::function<void()> onComplete) override;
  // False until the call that `Init` posts has run, and still false after it if the vendors were
  // unavailable then.
  bool IsInitialized() const override { return initialized; }
  std::vector<std::string> AppIds() const override { return {"stand-in"}; }
  void ActivateApp() override;
  void SetAutoLogAppEventsEnabled(bool enabled) override;
  void SetAdvertiserTrackingEnabled(bool enabled) override;
  void SetAdvertiserIDCollectionEnabled(bool enabled) override;

 private:
  const DeviceProfile& profile;
  Journal& journal;
  bool initialized = false;
};

}  // namespace platform::desktop
