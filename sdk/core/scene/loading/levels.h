#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace sdk {

/// Names the scene of a level.
class LevelInfo : public engine::Asset {
 public:
  static void Describe(engine::Type<LevelInfo>& type);

  const std::string& SceneName() const { return m_sceneName; }
  std::string ToString() const { return Name() + " Scene: " + m_sceneName; }

 private:
  std::string m_sceneName;
};

/// Levels in their order. An entry may be empty.
class LevelCollection final : public engine::Asset {
 public:
  static void Describe(engine::Type<LevelCollection>& type);

  std::span<const engine::Ref<LevelInfo>> Levels() const { return m_levels; }

  std::optional<int> GetLevelIndex(const LevelInfo* level) const;
  /// Null, with an error in the log, outside the list and for an empty entry.
  LevelInfo* GetLevelAtIndex(int index) const;
  /// Passes over empty entries. With `loop`, the first entry follows the last. Null when there is none, and when
  /// `current` is not in the list.
  LevelInfo* GetNextLevel(const LevelInfo* current, bool loop) const { return Neighbour(current, 1, loop); }
  LevelInfo* GetPreviousLevel(const LevelInfo* current, bool loop) const { return Neighbour(current, -1, loop); }

 private:
  bool IsInRange(int index) const { return index >= 0 && index < std::ssize(m_levels); }
  LevelInfo* Neighbour(const LevelInfo* current, int direction, bool loop) const;

  std::vector<engine::Ref<LevelInfo>> m_levels;
};

}  // namespace sdk
