#pragma once

#include <string_view>

#include "engine/scene/single_instance.h"
#include "game/run/save/save_container.h"

namespace game {

/// Loads the save when it is created, and writes it when asked. It outlives scene loads.
class SaveManager final : public engine::SingleInstance<SaveManager> {
 public:
  static constexpr std::string_view filename = "Save.s";
  static constexpr std::string_view filenameBackup = "SaveBackup.s";
  static constexpr double delayBetweenSaves = 10;

  static void Describe(engine::Type<SaveManager>& type);

  /// An unforced save is skipped within `delayBetweenSaves` seconds of the last one, or of the start. `saveTime` stamps
  /// `lastRecordedTime`. False when the file could not be written: that is logged, and the old file stands.
  static bool Save(bool forceSave, bool saveTime);
  /// Starts afresh, without writing.
  static void Clear();

  /// The live state, which everything reads and changes in place.
  static inline SaveContainer saveContainer;

 private:
  void OnCreateInstance() override;
  void OnUpdate() override;

  static SaveContainer NewContainer();
  static void Load();
  static bool TryLoad(std::string_view name);

  static inline double lastTimeSaved = 0;
};

// The three parts of the live save: `Progress().gems += 5`.
inline SaveContainer::Progression& Progress() { return SaveManager::saveContainer.progression; }
inline SaveContainer::Settings& PlayerSettings() { return SaveManager::saveContainer.settings; }
inline SaveContainer::IAP& Purchases() { return SaveManager::saveContainer.iAP; }

}  // namespace game
