#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class ModelRenderer;
class Prefab;
}  // namespace engine

namespace game {
class Bill;
}  // namespace game

namespace game::ButtonToy {

class ToyManager;

/// Answers each productive tap with a bulge in the exit pipe and a bill in the suitcase. The pile is saved, and grows
/// from run to run until the suitcase is full.
class EndAnimator final : public engine::Component {
 public:
  /// Bills in a row, layers, and rows in a layer.
  static constexpr int Width = 7, Height = 50, Depth = 2;
  /// The first bill above the last layer is the last to be added.
  static constexpr int kCapacity = Width * Height * Depth + 1;

  static void Describe(engine::Type<EndAnimator>& type);

  /// The place of a bill from the suitcase's centre, in the space of `stackTransform`.
  static engine::Vec3 PileOffset(int index);

 private:
  static constexpr float MoneyAnimationTime = 0.5f;
  static constexpr float BillWidth = 1.1f, BillHeight = 0.24f, BillDepth = 2.25f;

  void OnCreate() override;

  void OnTap();
  void LoadData();
  engine::Routine SendBill();
  Bill& SpawnBill() const;
  /// Counts one more bill into the pile.
  engine::Vec3 GetNextPosition();

  engine::Ref<engine::Prefab> pipeBulgePrefab;
  std::vector<engine::Ref<engine::Object>> pipePath;
  engine::Ref<engine::Prefab> billPrefab;
  engine::Ref<engine::ModelRenderer> suitcaseMesh;
  /// The parent of the bills. Its scale sizes the pile.
  engine::Ref<engine::Object> stackTransform;
  engine::Ref<engine::Object> billSpawnTransform;
  engine::Ref<ToyManager> toyManager;

  int billCount = 0;
};

}  // namespace game::ButtonToy
