#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "platform/services.h"

namespace platform {

enum class AdFormat { kRewarded, kInterstitial, kBanner };

enum class BannerEdge { kTopCenter, kBottomCenter };

/// What one ad network made of a load.
struct NetworkResponse {
  std::optional<std::string> networkName;
  std::optional<std::string> loadState;
  std::int64_t latencyMilliseconds = 0;
  std::string error;
};

/// The mediation's own search among its networks.
struct NetworkWaterfall {
  std::optional<std::string> name;
  std::optional<std::string> testName;
  std::int64_t latencyMilliseconds = 0;
  std::vector<NetworkResponse> responses;
};

struct MediatedAd {
  std::string adUnitId{};
  std::string placement{};  ///< As it was given to the show.
  std::string networkName{};
  double revenue = -1;  ///< US dollars; -1 when it is not known.
  std::string revenuePrecision{};
  std::optional<NetworkWaterfall> waterfall{};
};

struct MediationError {
  std::string adUnitId;
  int code = 0;
  std::optional<std::string> message;
  std::optional<NetworkWaterfall> waterfall{};
};

struct MediatedReward {
  std::string label;
  int amount = 0;
};

/// What becomes of the ads of one format. Banners have only the first three.
struct MediationCallbacks {
  engine::Event<MediatedAd> onLoaded;
  engine::Event<MediationError> onLoadFailed;
  engine::Event<MediatedAd> onClicked;
  engine::Event<MediatedAd> onDisplayed;
  engine::Event<MediationError, MediatedAd> onDisplayFailed;
  engine::Event<MediatedAd> onRevenuePaid;
  engine::Event<MediatedReward, MediatedAd> onRewardReceived;
  engine::Event<MediatedAd> onHidden;
};

/// The service that gets ads from the ad networks and shows them. Main thread only.
///
/// The start and each load and show are answered exactly once, on the main thread, after the call has returned, and
/// also while the game is paused. Callers wait for that without a time limit.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;
  /// Answered by `onInitialized`.
  virtual void Initialize(const std::vector<std::string>& adUnitIds) = 0;

  virtual void SetAdUnitParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                                  const std::string& value) = 0;
  /// For the adapter of one network, at the unit's next load. It never leaves the device.
  virtual void SetLocalParameter(AdFormat format, const std::string& adUnitId, const std::string& name,
                                 const std::string& value) = 0;

  // Rewarded and interstitial ads.

  /// Answered by `onLoaded` or `onLoadFailed`.
  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
  /// Answered by `onDisplayFailed` alone, or by `onDisplayed`, `onRevenuePaid`, any reward, and `onHidden`.
  virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement,
                    const std::string& customData) = 0;

  // Banners. Calls about a unit that has none do nothing.

  /// It is hidden at first, and its load is answered like any other.
  virtual void CreateBanner(const std::string& adUnitId, BannerEdge edge) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
  virtual void SetBannerEdge(const std::string& adUnitId, BannerEdge edge) = 0;
  virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
  virtual void SetBannerCustomData(const std::string& adUnitId, const std::string& customData) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  virtual void DestroyBanner(const std::string& adUnitId) = 0;
  /// In density-independent units, with y from the top of the screen. Empty without a loaded banner.
  virtual engine::Rect BannerLayout(const std::string& adUnitId) const = 0;
  /// Pixels for each density-independent unit.
  virtual float ScreenDensity() const = 0;

  MediationCallbacks& Callbacks(AdFormat format) { return callbacks[static_cast<int>(format)]; }

  engine::Event<> onInitialized;

 private:
  MediationCallbacks callbacks[3];
};

inline AdMediation& GetAdMediation() { return Installed<AdMediation>(); }

}  // namespace platform
