/*
 * Looks up levels in an ordered list by asset or position, and finds the one before or after a
 * given level. Neighbour serves both directions, starting from the position that GetLevelIndex
 * gives.
 */
#include "sdk/core/scene/loading/levels.h"

#include <algorithm>

#include "engine/core/log.h"

namespace sdk {

void LevelInfo::Describe(engine::Type<LevelInfo>& type) { type.Field("m_sceneName", &LevelInfo::m_sceneName); }

void LevelCollection::Describe(engine::Type<LevelCollection>& type) {
  type.Field("m_levels", &LevelCollection::m_levels).Optional();
}

// The first match counts, so a level listed twice goes by its earlier position.
std::optional<int> LevelCollection::GetLevelIndex(const LevelInfo* level) const {
  const auto found = std::ranges::find(m_levels, level, &engine::Ref<LevelInfo>::Get);
  return found == m_levels.end() ? std::nullopt : std::optional(static_cast<int>(found - m_levels.begin()));
}

LevelInfo* LevelCollection::GetLevelAtIndex(int index) const {
  if (!IsInRange(index)) {
    engine::Log::Error("[ERROR] Level index out of range in level collection: {0} Min:0 Max:{1}", Name(),
                       std::ssize(m_levels) - 1);
    return nullptr;
  }
  if (!m_levels[index]) engine::Log::Error("[ERROR] Level at position:{0} in:{1} is null.", index, Name());
  return m_levels[index];
}

LevelInfo* LevelCollection::Neighbour(const LevelInfo* current, int direction, bool loop) const {
  const std::optional<int> start = GetLevelIndex(current);
  if (!start) return nullptr;
  if (!IsInRange(*start + direction)) {
    if (!loop) return nullptr;
    return direction > 0 ? m_levels.front() : m_levels.back();
  }
  // Steps over empty entries: with A, empty, B and a start at 0, direction 1 tries 1, then returns
  // B from 2.
  for (int index = *start + direction; IsInRange(index); index += direction) {
    if (m_levels[index]) return m_levels[index];
  }
  return nullptr;
}

}  // namespace sdk
