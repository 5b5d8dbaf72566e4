/*
 * Plays by a fixed order of priorities. Each round looks at the screen, makes at most one gesture
 * and then lets some time run, and `Player` itself stores no plan between rounds. Things that
 * cover the screen come first, then whatever the game asks for, then moves for the menu or the
 * run. The time limit follows the engine's clock, which the session moves on.
 */
#include "tools/drive/autoplay/player.h"

#include <algorithm>
#include <vector>

#include "engine/core/clock.h"
#include "game/game_references.h"
#include "game/meta/upgrades/upgrade_popup.h"
#include "game/run/power_ups/upgrade_element.h"
#include "tools/drive/autoplay/board_moves.h"
#include "tools/drive/autoplay/menu_moves.h"
#include "tools/drive/game_state.h"

namespace drive {
namespace {

using enum game::PowerUpTypes;

/// Long enough for a box to land, and short enough to keep a speed-up going.
constexpr double kSecondsBetweenGestures = 0.25;
/// Lets a screen settle, and the tutorial point at something.
constexpr double kMenuHesitation = 0.4;

/// The best first. Any other comes after these.
constexpr game::PowerUpTypes kFavourites[] = {criticalShot, multipleShot,  instakillShot, bouncingShot, piercingShot,
                                              attackBoost,  fireRateBoost, burningShot,   splitShot,    tokenBoost};

}  // namespace

bool Player::Play(double seconds, const std::function<bool()>& isDone) {
  session.SetInBackground(false);
  for (const double end = engine::Clock::RealTime() + seconds; !isDone();) {
    if (engine::Clock::RealTime() >= end) return false;
    // Asked again right after a gesture, so that a goal it reached ends play before more time
    // runs. A round without a gesture still waits below.
    if (Act() && isDone()) break;
    session.RunSeconds(kSecondsBetweenGestures);
    if (CurrentGameState() == "Menu") session.RunSeconds(kMenuHesitation);
  }
  return true;
}

bool Player::Act() {
  finger.Look();
  if (ClearTheWay() || finger.TapWhereAsked()) return true;
  if (!game::GameReferences::Instance()) return false;
  if (CurrentGameState() == "Menu") return ImproveTurrets(finger) || StartRun(finger);
  return PickPowerUp() || PlayBoard(finger) || finger.TapField();
}

bool Player::ClearTheWay() {
  if (finger.TapAny({"CloseAd", "Refuse", "Cancel", "NoThanks", "LoseIt", "Stay", "CloseDetail", "Resume", "Continue",
                     "Collect", "CollectBoosters", "Claim"})) {
    return true;
  }
  // "Close" is apart from the list above because it needs a filter: the one inside an
  // `UpgradePopup` is left alone.
  return finger.Tap("Close", [](const engine::Object& button) { return !button.GetInParents<game::UpgradePopup>(); });
}

bool Player::PickPowerUp() {
  std::vector<game::UpgradeElement*> cards;
  for (const std::string_view name : {"Card1", "Card2", "Card3"}) {
    if (const engine::Object* card = finger.Find(name)) cards.push_back(card->Get<game::UpgradeElement>());
  }
  std::erase(cards, nullptr);
  // Sorts by position in `kFavourites`; unlisted types share the end position and keep their card
  // order. With tokenBoost, an unlisted type and criticalShot on cards 1 to 3, the keys are 9, 10
  // and 0, so the order is 3, 1, 2. Nulls had to go first, since the key reads through the
  // pointer.
  std::ranges::stable_sort(
      cards, {}, [](const game::UpgradeElement* card) { return std::ranges::find(kFavourites, card->UpgradeType()); });
  return std::ranges::any_of(
      cards, [this](game::UpgradeElement* card) { return !card->IsTaken() && finger.Tap(&card->GetObject()); });
}

}  // namespace drive
