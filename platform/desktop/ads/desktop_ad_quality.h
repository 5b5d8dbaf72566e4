#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/core/tasks/task.h"
#include "platform/ads/ad_quality.h"

namespace platform::desktop {

class Journal;

/// Follows the mediation's loads, and accepts every ad of a unit that it was not told to block.
class DesktopAdQuality final : public engine::Tracked, public AdQuality {
 public:
  DesktopAdQuality(AdMediation& mediation, Journal& journal);

  void Initialize(const AdQualitySettings& settings,
                  std::function<void(const std::optional<std::string>&)> onComplete) override;
  void Watch(AdFormat format, const std::string& adUnitId) override;
  void WatchBanner(const std::string& adUnitId, const std::string& positionName) override;
  void UnwatchBanner(const std::string& adUnitId) override;
  bool IsBlocked(AdFormat, const std::string& adUnitId) const override { return blockedUnits.contains(adUnitId); }

  std::set<std::string> blockedUnits;
  /// Set it to have the start fail with this text.
  std::optional<std::string> failure;

 private:
  engine::Task<> Inspect(MediatedAd ad);

  Journal& journal;
  std::set<std::string> watchedUnits;
};

}  // namespace platform::desktop
