#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/core/tasks/task.h"
#include "platform/ads/ad_mediation.h"
#include "platform/desktop/ads/test_ad_views.h"

namespace platform::desktop {

struct DeviceProfile;
class Journal;

/// For the journal.
const char* FormatName(AdFormat format);

/// Fills every load unless the device is offline or the profile's "ads" says otherwise, which also decides whether a
/// show draws a page or ends by itself.
class DesktopAdMediation final : public engine::Tracked, public AdMediation {
 public:
  DesktopAdMediation(const DeviceProfile& profile, Journal& journal) : profile(profile), journal(journal) {}

  void SetExtraParameter(const std::string& key, const std::string& value) override;
  void SetUserId(const std::string& userId) override;
  void SetHasUserConsent(bool hasConsent) override;
  void Initialize(const std::vector<std::string>& adUnitIds) override;

  void SetAdUnitParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                          const std::string& value) override;
  void SetLocalParameter(AdFormat format, const std::string& adUnitId, const std::string& name,
                         const std::string& value) override;

  void Load(AdFormat format, const std::string& adUnitId) override;
  bool IsReady(AdFormat format, const std::string& adUnitId) const override;
  void Show(AdFormat format, const std::string& adUnitId, const std::string& placement,
            const std::string& customData) override;

  void CreateBanner(const std::string& adUnitId, BannerEdge edge) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;
  void SetBannerEdge(const std::string& adUnitId, BannerEdge edge) override;
  void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override;
  void SetBannerCustomData(const std::string& adUnitId, const std::string& customData) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void DestroyBanner(const std::string& adUnitId) override;
  engine::Rect BannerLayout(const std::string& adUnitId) const override;
  float ScreenDensity() const override;

  /// Loads of these units find no ad, whatever the profile says.
  std::set<std::string> unitsWithoutFill;

 private:
  struct Banner {
    BannerEdge edge = BannerEdge::kBottomCenter;
    engine::Color background = engine::Color::Clear();
    bool isLoaded = false;
    bool isShown = false;
    std::unique_ptr<TestBanner> view{};
  };

  engine::Task<> Start();
  engine::Task<> AnswerLoad(AdFormat format, std::string adUnitId);
  std::optional<MediationError> FindLoadError(AdFormat format, const std::string& adUnitId) const;
  engine::Task<> Play(AdFormat format, MediatedAd ad, bool isReady);
  /// Applies `change` if the unit has a banner, and brings the screen up to date.
  void ChangeBanner(const std::string& adUnitId, const std::function<void(Banner&)>& change);

  const DeviceProfile& profile;
  Journal& journal;
  bool isStarted = false;
  std::set<std::pair<AdFormat, std::string>> readyAds;
  std::map<std::string, Banner> banners;
};

}  // namespace platform::desktop
