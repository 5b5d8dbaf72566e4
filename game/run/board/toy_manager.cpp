#include "game/run/board/toy_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/run/board/grid/grid_manager.h"
#include "game/run/board/tray/slot.h"
#include "game/run/board/tray/spawn_button.h"
#include "game/run/board/tray/spawn_manager.h"
#include "game/run/board/ui_manager.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/save/save_manager.h"
#include "game/shell/analytics/resource_events_interface.h"
#include "game/shell/analytics/studio_analytics.h"
#include "sdk/services/enumerations.h"

namespace game::ButtonToy {
namespace {

constexpr float kStartingMoney = 1;
constexpr float kFirstPrice = 1, kSecondPrice = 5;
/// Each later purchase raises the price by this much more than the one before did.
constexpr float kPriceGrowth = 8;

/// The price of the next box once `bought` (at least 2) are bought in the run: the second's, raised by the growth
/// times 1, 2, ... up to one less than `bought`.
float PriceAfter(int bought) {
  const double rises = 0.5 * double(bought - 1) * double(bought);
  return float(std::min<double>(kSecondPrice + kPriceGrowth * rises, std::numeric_limits<float>::max()));
}

}  // namespace

void ToyManager::Describe(engine::Type<ToyManager>& type) {
  type.Field("gridManager", &ToyManager::gridManager).Default("*");
  type.Field("spawnManager", &ToyManager::spawnManager).Default("*");
  type.Field("baseCollectSpeed", &ToyManager::baseCollectSpeed);
  type.Field("enableTapOnDrag", &ToyManager::enableTapOnDrag);
  type.Field("_generateBullets", &ToyManager::_generateBullets);
  type.Field("onReset", &ToyManager::onReset);
  type.Operation("OnTap", &ToyManager::OnTap);
  type.Operation("ResetGameInfo", &ToyManager::ResetGameInfo);
}

void ToyManager::OnCreateInstance() {
  using engine::Application;
  Application::OnPause().Subscribe(this, [this](bool paused) {
    if (paused) SaveData();
  });
  Application::OnFocus().Subscribe(this, [this](bool focused) {
    if (!focused) SaveData();
  });
  Application::OnQuit().Subscribe(this, &ToyManager::SaveData);
  // The board lives in its objects: every commit takes it as it is, so that a box bought with the run's money is
  // never committed without it.
  SaveManager::BeforeCommit().Subscribe(this, [this] {
    Save.Raise();
    gridManager->SaveGrid();
  });
}

void ToyManager::OnUpdate() {
  if (!_generateBullets || engine::Clock::Time() - _lastIdleCollectTime < baseCollectSpeed) return;
  _lastIdleCollectTime = engine::Clock::Time();
  Tap.Raise();
}

void ToyManager::OnLateUpdate() {
  if (!std::exchange(_moneyChanged, false)) return;
  ShowMoney();
  UIManager::Instance()->SpawnButton().Refresh();
}

void ToyManager::OnTap() {
  if (!IsDraggingObject || enableTapOnDrag) Tap.Raise();
}

float ToyManager::Money() const { return Progress().money; }

void ToyManager::SetMoney(float value) {
  Progress().money = value > 0 ? value : 0;
  _moneyChanged = true;
}

void ToyManager::AddResourceDollar(float changeAmount, sdk::ResourceFlowType ressourceFlowType,
                                   std::string_view itemType, std::string_view itemID) {
  SetMoney(Money() + changeAmount);
  ResourceEventsInterface::Instance()->RegisterResourceEvent(ressourceFlowType, "Dollar", changeAmount, itemType,
                                                             itemID);
}

void ToyManager::ShowMoney() const {
  UIManager::Instance()->MoneyText().SetText(engine::NumberText(engine::SaturatingCast<int>(Money())));
}

int ToyManager::CurrentPrice() {
  return currentPrice == 0 ? GetNextSpawnPrice() : engine::SaturatingCast<int>(std::ceil(currentPrice));
}

int ToyManager::GetNextSpawnPrice() {
  const int bought = Progress().currentSpawnIndex;
  if (bought <= 1) {
    currentPrice = bought == 1 ? kSecondPrice : kFirstPrice;
  } else if (currentPrice == 0) {
    // A run never reaches a price below the second box's from here; a save that holds one, as one edited by hand may
    // (0 would stay 0 at every purchase), has it worked out again from the count.
    const float saved = Progress().currentAmmoBoxPrice;
    currentPrice = saved >= kSecondPrice ? saved : PriceAfter(bought);
  } else {
    currentPrice += kPriceGrowth * static_cast<float>(bought - 1);
  }
  Progress().currentAmmoBoxPrice = currentPrice;
  return engine::SaturatingCast<int>(std::ceil(currentPrice));
}

void ToyManager::BuyNextObject() {
  auto& progress = Progress();
  AddResourceDollar(-currentPrice, sdk::ResourceFlowType::Sink, "purchase", "AmmoBox");
  progress.currentSpawnIndex = engine::SaturatingAdd(progress.currentSpawnIndex, 1);
  progress.bestSpawnIndex = std::max(progress.bestSpawnIndex, progress.currentSpawnIndex);
  GetNextSpawnPrice();
  StudioAnalytics::TrackDesignEventWithPlaytime(
      fmt::format("Purchase:BoxBought:Wave{}", References().enemyGenerator->WaveCount()));
}

void ToyManager::ResetGameInfo() {
  SetMoney(kStartingMoney);
  Progress().currentSpawnIndex = 0;
  currentPrice = 0;
  UIManager::Instance()->SpawnButton().Refresh();
  spawnManager->ClearSlots();
  gridManager->ClearGrid();
  IsDraggingObject = false;
  onReset.Raise();
}

void ToyManager::LoadData() {
  const auto& slots = spawnManager->Slots;
  if (Progress().slotDatas.size() < slots.size()) Progress().slotDatas.resize(slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->LoadData(i);
  gridManager->LoadData();
  Load.Raise();
  ShowMoney();
  UIManager::Instance()->SpawnButton().Initialize(*spawnManager);
}

void ToyManager::SaveData() {
  Save.Raise();
  gridManager->SaveGrid();
  SaveManager::Save(true, true);
}

}  // namespace game::ButtonToy
