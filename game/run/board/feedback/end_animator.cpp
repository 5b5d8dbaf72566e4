/*
 * Turns taps into a growing pile of bills. A tap with a connected box on the grid sends a bulge
 * down the pipe, and after a pause a bill flies to the next free place. Loading rebuilds the saved
 * pile at once, without flights, and billCount links both paths: it picks the place and is what
 * gets saved.
 */
#include "game/run/board/feedback/end_animator.h"

#include <algorithm>

#include "engine/render/drawables/model_renderer.h"
#include "game/run/board/feedback/bill.h"
#include "game/run/board/feedback/pipe_bulge.h"
#include "game/run/board/grid/grid_manager.h"
#include "game/run/board/toy_manager.h"
#include "game/run/save/save_manager.h"
#include "sdk/core/scene/pool/pelko_pool.h"

namespace game::ButtonToy {

void EndAnimator::Describe(engine::Type<EndAnimator>& type) {
  type.Field("pipeBulgePrefab", &EndAnimator::pipeBulgePrefab);
  type.Field("pipePath", &EndAnimator::pipePath);
  type.Field("billPrefab", &EndAnimator::billPrefab);
  type.Field("suitcaseMesh", &EndAnimator::suitcaseMesh);
  type.Field("stackTransform", &EndAnimator::stackTransform);
  type.Field("billSpawnTransform", &EndAnimator::billSpawnTransform);
  type.Field("toyManager", &EndAnimator::toyManager).Default("/*");
}

void EndAnimator::OnCreate() {
  toyManager->Tap.Subscribe(this, &EndAnimator::OnTap);
  toyManager->Load.Subscribe(this, &EndAnimator::LoadData);
}

void EndAnimator::LoadData() {
  // Subscribing here, not in OnCreate, keeps a save made before the load from storing a count of
  // 0.
  toyManager->Save.Subscribe(this, [this] { Progress().numberOfBillsInSuitcase = billCount; });
  // The loop below ends because GetNextPosition raises billCount with each bill.
  const int saved = std::clamp(Progress().numberOfBillsInSuitcase, 0, kCapacity);
  while (billCount < saved) SpawnBill().GetObject().SetLocalPosition(GetNextPosition());
}

void EndAnimator::OnTap() {
  if (toyManager->GridManager().IsConnectedObjectOnGrid()) StartRoutine(SendBill());
}

engine::Routine EndAnimator::SendBill() {
  sdk::PelkoPool::Spawn<PipeBulge>(pipeBulgePrefab)->Init(pipePath);
  co_await engine::Seconds(MoneyAnimationTime);
  // The count is checked after the wait, since other taps may have filled the suitcase meanwhile.
  if (billCount < kCapacity) SpawnBill().MoveTo(GetNextPosition(), MoneyAnimationTime);
}

Bill& EndAnimator::SpawnBill() const {
  Bill& bill = *sdk::PelkoPool::Spawn<Bill>(billPrefab, stackTransform.Get());
  bill.GetObject().SetPosition(billSpawnTransform->Position());
  return bill;
}

engine::Vec3 EndAnimator::GetNextPosition() {
  return stackTransform->ToLocal(suitcaseMesh->WorldBounds().Center()) + PileOffset(billCount++);
}

engine::Vec3 EndAnimator::PileOffset(int index) {
  // Index 17 is column 3 of row 0 in layer 1, which gives the offset (0, 0.36, -1.125).
  const engine::Vec3 cell(index % Width, index / (Width * Depth), index / Width % Depth);
  const engine::Vec3 middle(Width / 2.0f, 0, Depth / 2.0f);
  return (cell + 0.5f - middle) * engine::Vec3(BillWidth, BillHeight, BillDepth);
}

}  // namespace game::ButtonToy
