/*
 * Plays the menus between runs, one gesture for each call. ImproveTurrets works towards the best
 * team, first equipped and then upgraded, and StartRun goes to the right world and presses Play.
 * Both decide from the saved progress and from what is on the screen, so a goal is reached over
 * several calls: an upgrade means unfolding a card, opening its popup, buying there and closing
 * it. Both deal with an open popup before anything else. The finger has to have looked at the
 * current screen.
 */
#include "tools/drive/autoplay/menu_moves.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/ui/controls/scroll_list.h"
#include "engine/ui/inspection.h"
#include "game/game_references.h"
#include "game/meta/inventory/inventory_manager.h"
#include "game/meta/inventory/inventory_weapon_button.h"
#include "game/meta/inventory/turret_3d_preview_manager.h"
#include "game/meta/inventory/turret_pedestal.h"
#include "game/meta/upgrades/upgrade_manager.h"
#include "game/meta/upgrades/upgrade_popup.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/combat/turrets/turret_so.h"
#include "game/run/save/save_manager.h"
#include "tools/drive/autoplay/finger.h"

namespace drive {
namespace {

using engine::Object;
using game::InventoryWeaponButton;
using game::References;
using game::Token;
using game::TurretType;
using game::UpgradeManager;
using Team = std::vector<TurretType>;

// Ties a token to the saved balance that pays for it, reached through a pointer to member, and to
// its row in the upgrade popup.
struct Track {
  Token token;
  int game::SaveContainer::Progression::*balance;
  std::string_view row;
};
// The order is the priority when several tracks are due. The row names have to match objects in
// the popup, as SpendInPopup uses the row without a null check.
constexpr Track kTracks[] = {
    {Token::Damage, &game::SaveContainer::Progression::tokenDamage, "DamageRow"},
    {Token::FireRate, &game::SaveContainer::Progression::tokenFireRate, "FireRateRow"},
    {Token::Health, &game::SaveContainer::Progression::tokenHealth, "HealthRow"},
};
constexpr std::string_view kPedestals[] = {"Pedestal1", "Pedestal2", "Pedestal3"};
constexpr int kLastWorld = 10;
constexpr int kEarlyWaves = 7;

/// Damage a second with every upgrade bought.
float Promise(TurretType type) {
  const game::TurretSO& turret = *References().turretManager->Definition(type);
  // At damage 10 and fire rate 3 a turret counts 30, and a MultiTarget one 60.
  const float guns = type.model == game::Model::MultiTarget ? 2 : 1;
  return guns * turret.Damage(UpgradeManager::MaxUpgradeLevel) * turret.FireRate(UpgradeManager::MaxUpgradeLevel);
}

/// As many of the most promising turrets as there are open slots.
Team BestTeam() {
  Team team;
  for (const auto& [type, button] : References().InventoryManager->weaponButtons) {
    if (!button->Locked() && (type.model != game::Model::VIP || game::Purchases().VIPActive)) team.push_back(type);
  }
  // Equal turrets keep the order of the buttons, so the team stays the same from call to call.
  std::ranges::stable_sort(team, std::greater(), Promise);
  const auto openSlots = std::ranges::count_if(References().Turret3DPreviewManager->Pedestals,
                                               [](const game::TurretPedestal* stand) { return !stand->Locked(); });
  // Only ever shortens the list: five usable turrets and two open slots leave the best two, while
  // one turret and three slots leave the one.
  team.resize(static_cast<std::size_t>(std::min(std::ssize(team), openSlots)));
  return team;
}

/// Whether `turret` gets a level when the balance always buys the team's cheapest one.
bool IsDueUpgrade(const Team& team, TurretType turret, const Track& track) {
  const UpgradeManager& upgrades = *UpgradeManager::Instance();
  std::vector<int> levels;
  for (const TurretType member : team) levels.push_back(upgrades.GetUpgradeIndex(track.token, member));
  // Plays the purchases through on copies of the balance and the levels. With levels 2 and 4, a
  // price of 10 and a balance of 25, the first turret gets two levels and the remaining 5 buy
  // nothing, so the first is due and the second isn't.
  for (int balance = game::Progress().*track.balance; balance > 0 && !levels.empty();) {
    // Equal levels go to the earlier, more promising member.
    const auto lowest = std::ranges::min_element(levels);
    // When the lowest level is at the maximum, all of them are.
    if (*lowest >= UpgradeManager::MaxUpgradeLevel) break;
    // The level is raised first, so the price is that of the level to be reached.
    balance -= upgrades.UpgradePrice(track.token, ++*lowest);
    // A negative balance means that this level can't be paid for. It also ends the loop, so the
    // money is saved up and not spent on another member.
    if (balance >= 0 && team[lowest - levels.begin()] == turret) return true;
  }
  return false;
}

const Track* DueTrack(const Team& team, TurretType turret) {
  // Returns an entry of the constant table, so the pointer stays valid.
  const auto due = std::ranges::find_if(kTracks, [&](const Track& track) { return IsDueUpgrade(team, turret, track); });
  return due == std::end(kTracks) ? nullptr : due;
}

Object& UpgradePopup() { return References().InventoryManager->UpgradePopup->GetObject(); }

bool ClosePopup(Finger& finger) { return finger.Tap(UpgradePopup().FindDescendant("Close")); }

bool SpendInPopup(Finger& finger, const Team& team) {
  const InventoryWeaponButton* shown = InventoryWeaponButton::CurrentlySelectedWeapon();
  const Track* track = shown ? DueTrack(team, shown->turretType) : nullptr;
  // With nothing left to buy the popup is closed, which frees the way for the next turret or the
  // run.
  if (!track) return ClosePopup(finger);
  return finger.Tap(UpgradePopup().FindDescendant(track->row)->FindDescendant("Upgrade"));
}

/// Scrolls a control that is outside the list's window towards its middle.
bool ScrollTo(Finger& finger, Object& list, Object& control) {
  const auto window = engine::ui::ScreenBounds(list);
  const auto bounds = engine::ui::ScreenBounds(control);
  // A control whose middle is already in the window gains nothing from scrolling, so the caller
  // has to try something else.
  if (!window || !bounds || window->Contains(bounds->Center())) return false;
  const float reach = window->height * 0.4f;
  // At most 40 percent of the height either way, which keeps the finger inside the list. In a
  // window 1000 high, a control 900 below the middle gives a drag of 400 upwards, and later calls
  // do the rest.
  const float distance = std::clamp(window->Center().y - bounds->Center().y, -reach, reach);
  finger.Drag(window->Center(), window->Center() + engine::Vec2(0, distance));
  return true;
}

/// Heads for the control `action` that unfolds from a turret's card.
bool UseCard(Finger& finger, TurretType turret, std::string_view action) {
  InventoryWeaponButton& button = *References().InventoryManager->weaponButtons[turret];
  // The card isn't on the screen yet, so this call only opens the list or its tab.
  if (!button.GetObject().IsActive()) return finger.TapAny({"OpenTurretList", "TurretsTab"});

  const bool isAnyUnfolded = finger.Find("Info") != nullptr;
  // The noted "Info" button shows that some card is unfolded, and the selection tells whose it is.
  const bool isUnfolded = isAnyUnfolded && InventoryWeaponButton::CurrentlySelectedWeapon() == &button;
  Object* control = isUnfolded ? finger.Find(action) : button.GetObject().FindDescendant("Card");
  if (!control) return false;
  Object& list = button.GetObject().GetInParents<engine::ui::ScrollList>()->GetObject();
  // A control outside the window can't be tapped, so the list is scrolled and a later call taps
  // it.
  if (finger.Tap(control) || ScrollTo(finger, list, *control)) return true;
  // Leaving the tab folds the card that is in the way.
  return isAnyUnfolded && finger.Tap("WorldTab");
}

bool Equip(Finger& finger, const Team& team, TurretType turret) {
  const InventoryWeaponButton* selected = InventoryWeaponButton::CurrentlySelectedWeapon();
  // Equipping takes two steps. Until the game is asking for a slot for this very turret, the
  // card's "Equip" has to be pressed first.
  if (!InventoryWeaponButton::SlotSelectionOngoing() || !selected || selected->turretType != turret) {
    return UseCard(finger, turret, "Equip");
  }
  // A slot that holds none of the team; a save may repeat one turret in every slot, and then there is none.
  for (std::size_t slot = 0; slot < std::size(kPedestals); ++slot) {
    // If the team is A and B and the slots hold A, C and A, the second pedestal is tapped for B.
    if (std::ranges::count(team, game::EquippedTurret(static_cast<int>(slot))) == 0)
      return finger.Tap(kPedestals[slot]);
  }
  return false;
}

/// An early defeat pays next to nothing, so while a world ends that way, every other run earns in the one before.
int WorldToPlay() {
  const auto [furthest, bestWave] = game::Progress().bestChapterWave;
  if (furthest > kLastWorld) return kLastWorld;
  const auto& attempts = game::Progress().worldAttemptsDictionary.dic;
  // The attempts count worlds from 0 and the progress from 1, so world 3 is looked up as 2.
  const bool wasTried = std::ranges::any_of(attempts, [index = furthest - 1](const game::WorldAttempt& tried) {
    return tried.world == index && tried.attempt > 0;
  });
  const bool isStuck = furthest > 1 && wasTried && bestWave < kEarlyWaves;
  // With world 4 tried and a best wave of 5, odd run counts play world 3 and even ones world 4.
  return isStuck && game::Progress().runCount % 2 == 1 ? furthest - 1 : furthest;
}

}  // namespace

bool ImproveTurrets(Finger& finger) {
  const Team team = BestTeam();
  if (UpgradePopup().IsActive()) return SpendInPopup(finger, team);
  // The best turret comes first, and the first one that lacks something decides the gesture. A
  // weaker one is not equipped while a better one still has an upgrade due.
  for (const TurretType turret : team) {
    const bool isEquipped = References().InventoryManager->weaponButtons[turret]->Equipped();
    if (!isEquipped) return Equip(finger, team, turret);
    // "Info" leads to the popup, where SpendInPopup takes over on a later call.
    if (DueTrack(team, turret)) return UseCard(finger, turret, "Info");
  }
  return false;
}

bool StartRun(Finger& finger) {
  if (UpgradePopup().IsActive()) return ClosePopup(finger);
  // Without a "Play" button another tab is open.
  if (!finger.Find("Play")) return finger.Tap("WorldTab");
  const int step = WorldToPlay() - game::Progress().currentChapterNumber;
  // Goes one world at a time, so a target two worlds ahead takes two calls.
  if (step != 0) return finger.Tap(step > 0 ? "NextWorld" : "PreviousWorld");
  // If "Play" is there but takes no tap, it steps back one world.
  return finger.TapAny({"Play", "PreviousWorld"});
}

}  // namespace drive
