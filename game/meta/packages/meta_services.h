#pragma once

#include <string>
#include <string_view>

#include "engine/scene/single_instance.h"

namespace game {

struct PackageInfo {
  std::string Id;
  std::string DisplayName;
  std::string AnalyticsName;
  std::string Version;
};

/// What a feature package may know of the game.
class IGameInfo : public engine::Component {
 public:
  virtual int CurrentLevel() const = 0;
  /// The furthest level that the player has had: no level after it has been played.
  virtual int HighestLevel() const = 0;
};

/// To the packages, a level is a world.
class WorldGameInfo final : public IGameInfo {
 public:
  static void Describe(engine::Type<WorldGameInfo>& type) { type.Base<IGameInfo>(); }

  int CurrentLevel() const override;
  int HighestLevel() const override;
};

/// The registry of feature packages, which reports how far each has come with the player. An id that is not registered
/// is ignored, and events wait in order for the component's first frame.
class MetaServices final : public engine::SingleInstance<MetaServices> {
 public:
  static void Describe(engine::Type<MetaServices>& type);

  static void RegisterPackage(PackageInfo info);
  /// Null without an instance.
  static const IGameInfo* GameInfo();

  /// Reported once on a device.
  static void PackageAnalyticsInstalled(std::string_view id);
  /// Reported once, until it has been disabled again.
  static void PackageAnalyticsEnabled(std::string_view id, bool enabled);
  static void PackageAnalyticsSuggested(std::string_view id, bool suggested);
  /// Reported only while the package is suggested.
  static void PackageAnalyticsTriggered(std::string_view id);

 private:
  void OnStart() override;

  static void Report(const PackageInfo& package, std::string_view action);

  engine::Ref<IGameInfo> gameInfo;
  bool isInitialized = false;
};

}  // namespace game
