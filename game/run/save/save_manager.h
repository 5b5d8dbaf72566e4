#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/single_instance.h"
#include "game/run/save/save_container.h"

namespace game {

/// Loads the save when it is created, and commits it when asked. It outlives scene loads.
///
/// The save and the preferences reach the disk together, as one commit of the player's files (see
/// "platform/player_files.h"): a kill at any moment leaves both as they were before a commit or both as after it.
class SaveManager final : public engine::SingleInstance<SaveManager> {
 public:
  static constexpr std::string_view filename = "Save.s";
  static constexpr std::string_view filenameBackup = "SaveBackup.s";
  static constexpr double delayBetweenSaves = 10;
  /// The longest that a run in progress goes without a commit.
  static constexpr double kRunCommitSeconds = 3;

  static void Describe(engine::Type<SaveManager>& type);

  /// Commits now and waits for the disk. An unforced save is skipped within `delayBetweenSaves` seconds of the last
  /// one, or of the start. `saveTime` stamps `lastRecordedTime`. False when the file could not be written: that is
  /// logged, and the old file stands.
  static bool Save(bool forceSave, bool saveTime);
  /// A grant, a spend or a choice of the player has landed: the end of this frame commits it, with whatever else
  /// changed. Call it once the whole change is made, and before the player sees it.
  static void Commit();
  /// Raised on the main thread just before each commit takes the save's bytes, for state that a feature writes into
  /// the save only when asked, such as the board: every commit then holds it as it is in that frame.
  static engine::Event<>& BeforeCommit();
  /// Starts afresh, without writing.
  static void Clear();

  /// The live state, which everything reads and changes in place. It belongs to the app that runs.
  static SaveContainer& saveContainer();

 private:
  void OnCreateInstance() override;
  void OnDestroy() override;
  void OnUpdate() override;

  static SaveContainer NewContainer();
  static void Load();
  static bool TryLoad(std::string_view name);
};

// The three parts of the live save: `Progress().gems += 5`.
inline SaveContainer::Progression& Progress() { return SaveManager::saveContainer().progression; }
inline SaveContainer::Settings& PlayerSettings() { return SaveManager::saveContainer().settings; }
inline SaveContainer::IAP& Purchases() { return SaveManager::saveContainer().iAP; }

}  // namespace game
