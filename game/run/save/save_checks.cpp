/*
 * Repairs contradictions between values of a loaded save and reports each kind of repair as a line
 * of text. The board, the worlds and the two slot arrays are checked in turn, each directly in the
 * container. Within the worlds the order matters: attempts are cleaned first, the best world is
 * then limited by them, and the current world by the best.
 */
#include "game/run/save/save_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

#include "game/run/save/save_container.h"

namespace game {
namespace {

constexpr int kWorldCount = 10;

using Progression = SaveContainer::Progression;

/// Keeps the first of the items that share a key, and tells how many went.
template <class Item, class Key>
void DropRepeats(std::vector<Item>& items, Key keyOf, std::string_view path, std::string_view what,
                 std::vector<std::string>& problems) {
  std::set<decltype(keyOf(items.front()))> seen;
  // Inserting a key that is already in the set fails, which marks the item as a repeat. Tiles
  // (2,3), (4,1), (2,3) keep the first two, in their order.
  const auto dropped =
      std::ranges::remove_if(items, [&](const Item& item) { return !seen.insert(keyOf(item)).second; });
  // Counted before the erase, which invalidates this range.
  const auto count = std::ranges::distance(dropped);
  if (count == 0) return;
  items.erase(dropped.begin(), dropped.end());
  problems.push_back(fmt::format("{} holds {} {}: they are dropped", path, count, what));
}

void CheckBoard(Progression& saved, std::vector<std::string>& problems) {
  DropRepeats(
      saved.gridData.GridObjectDatas, [](const GridObjectData& box) { return std::pair(box.X, box.Y); },
      "progression.gridData.GridObjectDatas", "more objects on a tile that another one takes", problems);
}

void CheckWorlds(Progression& saved, std::vector<std::string>& problems) {
  std::vector<WorldAttempt>& attempts = saved.worldAttemptsDictionary.dic;
  // Valid indexes are 0 to 9. Others must go before the search below, where an entry for world 50
  // would raise the limit on the best world.
  const auto beyond = std::ranges::remove_if(
      attempts, [](const WorldAttempt& entry) { return entry.world < 0 || entry.world >= kWorldCount; });
  if (!beyond.empty()) {
    problems.push_back(
        fmt::format("progression.worldAttemptsDictionary holds {} worlds that do not exist: they are dropped",
                    std::ranges::distance(beyond)));
    attempts.erase(beyond.begin(), beyond.end());
  }
  DropRepeats(
      attempts, [](const WorldAttempt& entry) { return entry.world; }, "progression.worldAttemptsDictionary",
      "more entries for a world that has one", problems);

  // A world is reached by winning the one before it, which takes a run there. Files from before the attempts were
  // counted have none, and are left alone.
  int furthestTried = -1;
  for (const WorldAttempt& entry : attempts) {
    // An entry with no attempts proves nothing, since GetAttempt adds such entries just by asking.
    if (entry.attempt > 0) furthestTried = std::max(furthestTried, entry.world);
  }
  ChapterWavePair& best = saved.bestChapterWave;
  // One step turns the index from 0 into a number from 1, the other allows for the next world,
  // unlocked by a win. Runs in index 2, the third world, allow a best of 4; index 9 allows 11.
  const int furthestReachable = furthestTried + 2;
  if (furthestTried >= 0 && best.chapter > furthestReachable) {
    problems.push_back(fmt::format("progression.bestChapterWave is world {}, which no run has reached: it is now {}",
                                   best.chapter, furthestReachable));
    // The saved wave belonged to the world that was refused, so the count restarts at 1.
    best = {furthestReachable, 1};
  }
  if (saved.currentChapterNumber > best.chapter) {
    problems.push_back(fmt::format("progression.currentChapterNumber is {}, a world that is still locked: it is now {}",
                                   saved.currentChapterNumber, std::min(best.chapter, kWorldCount)));
    // The best can be 11, one past the last world, so the current one is also held to 10.
    saved.currentChapterNumber = std::min(best.chapter, kWorldCount);
  }
}

/// A turret or booster stands in one slot at most; a later slot that repeats it is emptied.
template <class Kind, std::size_t kSlots>
void CheckSlots(std::array<Kind, kSlots>& slots, const Kind& empty, std::string_view path,
                std::vector<std::string>& problems) {
  // Slot 0 has nothing before it to repeat.
  for (std::size_t slot = 1; slot < kSlots; ++slot) {
    // The search covers only the slots before this one, and reaching its end means no repeat. A,
    // B, A becomes A, B, empty; empty slots may repeat freely.
    if (slots[slot] == empty || std::find(slots.begin(), slots.begin() + slot, slots[slot]) == slots.begin() + slot) {
      continue;
    }
    problems.push_back(fmt::format("{}[{}] repeats an earlier slot: it is emptied", path, slot));
    slots[slot] = empty;
  }
}

}  // namespace

void CheckLoadedSave(SaveContainer& save, std::vector<std::string>& problems) {
  Progression& saved = save.progression;
  CheckBoard(saved, problems);
  CheckWorlds(saved, problems);
  CheckSlots(saved.turretsEquiped, TurretType::None, "progression.turretsEquiped", problems);
  CheckSlots(saved.boostersEquiped, BoosterType::None, "progression.boostersEquiped", problems);
}

}  // namespace game
