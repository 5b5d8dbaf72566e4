#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "platform/ads/ad_mediation.h"
#include "platform/services.h"

namespace platform {

struct AdQualitySettings {
  /// Which mediation it follows, in the service's own numbering.
  int mediationId = 0;
  std::string androidApiKey;
  std::string iosApiKey;
  bool isDebug = false;
};

/// The service that inspects the ads which the mediation loads, and blocks harmful ones. Main thread only.
///
/// The start, and each ad that loads for a watched unit, are answered exactly once, later, on the main thread.
class AdQuality {
 public:
  virtual ~AdQuality() = default;

  /// `onComplete` gets an error text, or none on success.
  virtual void Initialize(const AdQualitySettings& settings,
                          std::function<void(const std::optional<std::string>& error)> onComplete) = 0;
  /// For a rewarded or an interstitial unit.
  virtual void Watch(AdFormat format, const std::string& adUnitId) = 0;
  virtual void WatchBanner(const std::string& adUnitId, const std::string& positionName) = 0;
  virtual void UnwatchBanner(const std::string& adUnitId) = 0;
  /// About the unit's current ad, which may be blocked after it was accepted.
  virtual bool IsBlocked(AdFormat format, const std::string& adUnitId) const = 0;

  /// The two verdicts, with the ad unit id.
  engine::Event<std::string> onAdAnalyzed;
  engine::Event<std::string> onAdBlocked;
};

inline AdQuality& GetAdQuality() { return Installed<AdQuality>(); }

}  // namespace platform
