#include <fmt/format.h>

#include <algorithm>

#include "engine/core/global.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "game/meta/missions/daily_mission_events_manager.h"
#include "game/run/board/boxes/grid_object.h"
#include "game/run/board/boxes/grid_object_unit.h"
#include "game/run/board/grid/grid_manager.h"
#include "game/run/board/grid/hover_effect.h"
#include "game/run/board/grid/tile.h"
#include "game/run/board/play_area_interraction.h"
#include "game/run/board/toy_manager.h"
#include "game/run/board/tray/slot.h"
#include "game/run/board/tray/spawn_manager.h"
#include "game/run/board/tutorial_step.h"
#include "game/run/device/haptic_manager.h"
#include "game/run/device/sfx_system.h"
#include "game/shell/analytics/studio_analytics.h"

namespace game::ButtonToy {
namespace {

/// The layer that a dragged box follows the finger on, named by the app's data.
struct DragState {
  engine::LayerMask ground = engine::LayerMask::Of({"Ground"});
};

using engine::Vec3;

/// The box is held this far ahead of the finger, which would hide it, and this high above the board.
constexpr float kLead = 1.5f, kLift = 2;
/// It lands this far behind where it is held, so that the lit tiles show below it.
constexpr float kProbeSetback = 0.5f;
/// The share of the way to the finger that it covers in a frame.
constexpr float kFollow = 0.5f;
/// How far a tapping finger may slip, as a share of the screen's height.
constexpr float kTapSlip = 0.008f;
constexpr float kMoveSeconds = 0.2f;

SpawnManager& Tray() { return ToyManager::Instance()->SpawnManager(); }

void PlayMoveFeedback() {
  SfxSystem::PlaySound("MergeAndMove");
  HapticManager::CallHaptic_MoveBox();
}

void RecordMergedTier(int tier) {
  auto& progress = Progress();
  progress.currentMaxTier = std::max(progress.currentMaxTier, tier);
  if (progress.maxTier >= tier) return;
  progress.maxTier = tier;
  StudioAnalytics::TrackDesignEventWithPlaytime(fmt::format("Progression:Merge:MergingTier_{}", tier));
}

void AdvanceTutorialOnDrop(int tier, const Tile& tile) {
  if (tier > 1) return;
  const bool onExit = &tile == &ToyManager::Instance()->GridManager().ExitTile();
  if (auto* tutorial = TutorialAt(NewOnboardingManager::AskToDragBoxToGrid)) {
    tutorial->NextStep(onExit);
  } else if (tutorial = TutorialAt(NewOnboardingManager::AskToDragBoxToTrueGrid); tutorial && onExit) {
    tutorial->NextStep();
  }
}

}  // namespace

void GridObject::OnPointerDown(const engine::ui::PointerEvent& event) {
  if (!PlayAreaInterraction::m_interraction() || IsMoving() || ToyManager::Instance()->IsDraggingObject) return;
  pressPosition = event.position;
  BeginDrag();
}

void GridObject::OnPointerUp(const engine::ui::PointerEvent& event) {
  if (!_dragging) return;
  // A flick may end far from where the last frame saw the finger.
  if (!event.cancelled) Drag();
  EndDrag();
}

void GridObject::OnUpdate() {
  if (_dragging) Drag();
}

void GridObject::BeginDrag() {
  ToyManager::Instance()->IsDraggingObject = true;
  _dragging = true;
  _canBeDragged = false;
  fingerMoved = false;
  landingSlot = _currentSlot;
  landingTile = currentTile;
  HapticManager::CallHaptic_MoveBox();

  // Probing needs the box's true shape, without a turn or a bounce under way.
  engine::tween::Kill(GetObject());
  RotateTo(rotation);
  SetScale(1, false);
  for (GridObjectUnit* unit : units) unit->Clear();
  ShowLandingPlace();
}

void GridObject::Drag() {
  const engine::LayerMask ground = engine::Global<DragState>().ground;
  const engine::Vec2 finger = engine::Input::PointerPosition();
  const engine::Ray ray = engine::Camera::Main()->ScreenPointToRay(finger);
  const auto hit = engine::physics::Raycast(ray, 200, ground);
  if (!hit) return;

  const Vec3 touchPosition = hit->point + kLead * engine::kForward;
  fingerMoved = fingerMoved || glm::distance(finger, pressPosition) > kTapSlip * engine::Screen::Height();
  if (fingerMoved) TryFindValidPosition(touchPosition - kProbeSetback * engine::kForward);

  // Lifted towards the eye, the box still appears over the tiles that it would land on.
  const Vec3 lifted = touchPosition + ray.direction * (kLift / ray.direction.y);
  GetObject().SetPosition(engine::Lerp(GetObject().Position(), lifted - CenterOffset(), kFollow));
}

void GridObject::TryFindValidPosition(Vec3 probe) {
  const auto [tile, slot] = Surface::Under(probe);
  const bool isValid = slot ? FitsIn(*slot) : tile && FitsOn(*tile);
  if (!isValid || (slot == landingSlot && tile == landingTile)) return;
  landingSlot = slot;
  landingTile = tile;
  ShowLandingPlace();
}

Vec3 GridObject::UnitPosition(const GridObjectUnit& unit, Vec3 center) const {
  return center + unit.GetUnitCenter() - CenterOffset();
}

bool GridObject::FitsOn(const Tile& tile) const {
  return std::ranges::all_of(units, [&](const GridObjectUnit* unit) {
    return GridObjectUnit::CanGoToTile(UnitPosition(*unit, tile.GetTileCenter()));
  });
}

bool GridObject::FitsIn(const Slot& slot) const {
  return slot.IsAvailable() || slot.CurrentObject() == this || MergesWith(slot.CurrentObject());
}

bool GridObject::MergesWith(const GridObject* other) const {
  return other && other != this && other->type == type && other->tier == tier && !Tray().IsMaxTier(tier);
}

void GridObject::ShowLandingPlace() const {
  HideLandingPlace();
  if (landingSlot) {
    landingSlot->SetShadow(tier, rotation);
    return;
  }
  HoverEffect& hover = *HoverEffect::Instance();
  for (const GridObjectUnit* unit : units) {
    const Tile* covered = Surface::Under(UnitPosition(*unit, landingTile->GetTileCenter())).tile;
    if (covered) hover.CurrentTiles.push_back(covered->highlight);
  }
  hover.OnObjectHover();
}

void GridObject::HideLandingPlace() {
  Tray().ResetSlotsShadow();
  HoverEffect::Instance()->CurrentTiles.clear();
  HoverEffect::Instance()->OnObjectHover();
}

void GridObject::EndDrag() {
  _dragging = false;
  HideLandingPlace();
  // A reward may have taken the place since the drag passed it.
  if (landingSlot ? !FitsIn(*landingSlot) : !FitsOn(*landingTile)) {
    landingSlot = _currentSlot;
    landingTile = currentTile;
  }
  if (!landingSlot) {
    DropOn(*landingTile);
  } else if (MergesWith(landingSlot->CurrentObject())) {
    Merge(*landingSlot->CurrentObject());
  } else {
    DropInto(*landingSlot);
  }
}

void GridObject::DropInto(Slot& slot) {
  ClearOldPosition();
  ToyManager::Instance()->GridManager().UnregisterObject(*this);
  SetCurrentSlot(&slot);
  SetState(State::Slot);
  SetScale(scaleInSlot, true);
  StartRoutine(LocalMoveTo({0, 0, 0}));
}

void GridObject::DropOn(Tile& tile) {
  ClearOldPosition();
  currentTile = &tile;
  GetObject().SetParent(&tile.GetObject());
  SetScale(1, false);
  StartRoutine(LocalMoveTo(-CenterOffset()));
  AdvanceTutorialOnDrop(tier, tile);
}

engine::Routine GridObject::LocalMoveTo(Vec3 position) {
  PlayMoveFeedback();
  const engine::Tween move = engine::tween::LocalMove(GetObject(), position, kMoveSeconds).Unscaled();
  co_await move;
  LatestLocalPosition = position;
  _canBeDragged = true;
  ToyManager::Instance()->IsDraggingObject = false;
  Settle();
  if (currentTile) OnLanded();
}

void GridObject::Merge(GridObject& gridObject) {
  if (auto* tutorial = TutorialAt(NewOnboardingManager::AskToMergeBox); tutorial && tier == 0) tutorial->NextStep();
  Slot* slot = gridObject.CurrentSlot();
  RecordMergedTier(tier + 1);
  OnMerge();
  gridObject.OnMerge();
  Tray().SpawnObjectByTier(type, tier + 1, slot, 0);
  PlayMoveFeedback();
  References().DailyMissionEventsManager->TriggerMissionEvent_OnBoxMerged();
}

}  // namespace game::ButtonToy
