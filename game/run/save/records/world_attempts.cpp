/*
 * Keeps the count of runs per world in a short list that is searched from the front. Reading or
 * increasing a count goes through FindOrAdd, so even GetAttempt can lengthen the list, while
 * SetAttempt only adds worlds that are absent.
 */
#include "game/run/save/records/world_attempts.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "game/run/save/save_range.h"

namespace game {

void WorldAttempt::Describe(engine::Type<WorldAttempt>& type) {
  type.Name("WorldAttempt");
  type.Field("world", &WorldAttempt::world);
  type.Field("attempt", &WorldAttempt::attempt).Mark(kSavedCount);
}

void WorldAttemptDictionary::Describe(engine::Type<WorldAttemptDictionary>& type) {
  // One entry for each of the ten worlds.
  type.Field("dic", &WorldAttemptDictionary::dic).Mark(SaveBound{10});
}

int WorldAttemptDictionary::GetAttempt(int worldIndex) { return FindOrAdd(worldIndex).attempt; }

void WorldAttemptDictionary::IncreaseAttempt(int world) {
  WorldAttempt& entry = FindOrAdd(world);
  // A count already at the largest int stays there instead of overflowing.
  entry.attempt = engine::SaturatingAdd(entry.attempt, 1);
}

int WorldAttemptDictionary::GetTotalAttempt() const {
  int total = 0;
  for (const WorldAttempt& entry : dic) total = engine::SaturatingAdd(total, entry.attempt);
  return total;
}

void WorldAttemptDictionary::SetAttempt(int world, int attempt) {
  engine::Log::Info("TEST: SetAttempt start: {}, {}", world, attempt);
  // The first value wins, and the closing log line appears only when an entry was added.
  if (std::ranges::find(dic, world, &WorldAttempt::world) != dic.end()) return;
  dic.push_back({world, attempt});
  engine::Log::Info("TEST: SetAttempt end: {}, {}", world, attempt);
}

WorldAttempt& WorldAttemptDictionary::FindOrAdd(int world) {
  const auto entry = std::ranges::find(dic, world, &WorldAttempt::world);
  // The reference points into the vector, so it holds only until the next entry is added.
  return entry != dic.end() ? *entry : dic.emplace_back(WorldAttempt{world, 0});
}

}  // namespace game
