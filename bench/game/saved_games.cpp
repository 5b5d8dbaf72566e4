/*
 * Writes the save files that the scenarios start from. Each public function describes its
 * situation in a fresh container and hands it to Write, which marks the tutorial as done, creates
 * the folder and saves. The scenarios call them before they create the session or app on the same
 * options.
 */
#include "bench/game/saved_games.h"

#include <fstream>
#include <stdexcept>

#include "game/run/save/save_container.h"
#include "game/run/save/save_manager.h"

namespace bench {
namespace {

using game::Model;
using game::Rarity;

constexpr int kTutorialDone = 19;
constexpr float kJustStarted = 0.01f;

game::GridObjectData Box(int x, int y, int tier) { return {.X = x, .Y = y, .Tier = tier}; }

// The owned turrets are keyed by type and the slot holds only that key, so both entries are
// needed. One level goes to damage, fire rate and health alike.
void Equip(game::SaveContainer& save, int slot, game::TurretType type, int level) {
  save.progression.turretsOwnedDic[type] = {
      .damageLevel = level, .fireRateLevel = level, .healthLevel = level, .currentHealth = 100};
  save.progression.turretsEquiped[slot] = type;
}

// Takes a copy, so the step can be set here for every caller. A failed write throws, since the
// scenario would otherwise measure another situation.
void Write(game::SaveContainer save, const app::Options& options) {
  save.progression.onboardingStep = kTutorialDone;
  std::filesystem::create_directories(options.dataFolder);
  if (!save.Save(options.dataFolder / game::SaveManager::filename)) throw std::runtime_error("cannot write the save");
}

}  // namespace

void SaveInMenu(const app::Options& options) { Write({}, options); }

void SaveOrdinaryRun(const app::Options& options) {
  game::SaveContainer save;
  save.progression.currentWaveTimer = kJustStarted;
  save.progression.gridData.GridObjectDatas = {Box(5, 0, 2), Box(3, 0, 1), Box(5, 2, 0)};
  Equip(save, 0, {Model::Classic, Rarity::Common}, 10);
  Write(save, options);
}

// The turrets have no upgrades, which lets the field fill up.
void SaveHeavyRun(const app::Options& options) {
  game::SaveContainer save;
  save.iAP.clickSpeedRunBonusPurchased = true;
  save.progression.currentChapterNumber = 10;
  save.progression.bestChapterWave = {10, 1};
  save.progression.currentWaveTimer = kJustStarted;
  save.progression.gridData.GridObjectDatas = {Box(4, 0, 8), Box(1, 0, 8), Box(5, 2, 4), Box(2, 2, 7)};
  int slot = 0;
  for (const Model model : {Model::RiffleFire, Model::MultiTarget, Model::Electric}) {
    Equip(save, slot++, {model, Rarity::Epic}, 0);
  }
  Write(save, options);
  // This has to follow Write, which creates the folder: a stream does not.
  std::ofstream(options.dataFolder / "preferences.json") << R"({"AreaWest": 1, "AreaCorner": 1, "AreaNorth": 1})";
}

}  // namespace bench
