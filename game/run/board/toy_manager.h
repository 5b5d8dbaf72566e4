#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/single_instance.h"

namespace sdk {
enum class ResourceFlowType;
}  // namespace sdk

namespace game::ButtonToy {

class GridManager;
class SpawnManager;

/// Runs the board: the run's dollars, the price of the next box, the beat on which boxes produce, loading and saving.
class ToyManager final : public engine::SingleInstance<ToyManager> {
 public:
  static void Describe(engine::Type<ToyManager>& type);

  ButtonToy::GridManager& GridManager() const { return *gridManager; }
  ButtonToy::SpawnManager& SpawnManager() const { return *spawnManager; }

  float Money() const;
  /// Never below 0.
  void SetMoney(float value);
  bool HasEnoughMoney(float value) const { return Money() >= value; }
  /// Changes the balance, and reports the flow to analytics.
  void AddResourceDollar(float changeAmount, sdk::ResourceFlowType ressourceFlowType, std::string_view itemType,
                         std::string_view itemID);
  void ForceMoneyAmount(float newValue) { SetMoney(newValue); }
  void ForceRefreshSpawnButton() { _moneyChanged = true; }

  int CurrentPrice();
  /// Pays for a box, whatever the balance, and raises the price.
  void BuyNextObject();

  /// Switches the automatic tap on or off.
  void SetGenerateBullets(bool value) { _generateBullets = value; }
  void OnTap();

  /// A new run: one dollar, the first price, and no box or ammunition.
  void ResetGameInfo();
  void SaveData();

  /// Every connected box produces.
  engine::Event<> Tap;
  /// Before the board is saved.
  engine::Event<> Save;
  /// The board's restore has begun.
  engine::Event<> Load;

  /// From a box's pick-up until it has landed.
  bool IsDraggingObject = false;

 private:
  void OnCreateInstance() override;
  void OnStart() override { LoadData(); }
  void OnUpdate() override;
  void OnLateUpdate() override;

  void LoadData();
  int GetNextSpawnPrice();
  void ShowMoney() const;

  engine::Ref<ButtonToy::GridManager> gridManager;
  engine::Ref<ButtonToy::SpawnManager> spawnManager;
  /// Seconds between two automatic taps.
  float baseCollectSpeed = 1;
  bool enableTapOnDrag = false;
  bool _generateBullets = false;
  engine::Event<> onReset;

  double _lastIdleCollectTime = 0;
  bool _moneyChanged = false;
  /// 0 until it is first asked for.
  float currentPrice = 0;
};

}  // namespace game::ButtonToy
