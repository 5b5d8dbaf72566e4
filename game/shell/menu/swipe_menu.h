#pragma once

#include <vector>

#include "engine/scene/single_instance.h"

namespace engine::ui {
class ScrollList;
}  // namespace engine::ui

namespace game {

class ChapterButton;

/// The world carousel: a list of at least two world buttons that snaps to one of them, and moves the islands along.
/// It is created when the world tab is first shown.
class SwipeMenu final : public engine::SingleInstance<SwipeMenu> {
 public:
  static void Describe(engine::Type<SwipeMenu>& type);

  /// Selects a world, counted from 0 and clamped. With `forceFollow` the list travels there.
  void SetNewIndexFocus(int newIndexFocus, bool forceFollow);
  void IncreaseIndexFocus() { SetNewIndexFocus(IndexFocus + 1, true); }
  void DecreaseIndexFocus() { SetNewIndexFocus(IndexFocus - 1, true); }

  void DEBUG_UnlockAllWorlds();

 private:
  void OnEnable() override;
  void OnUpdate() override;

  void Init();
  void FocusOnArrival();
  void CheckArrowsVisibility();
  /// Jumps to the focus.
  void SetIslandToIndexFocus();
  /// Shows the world in focus, and a neighbour only as far as the list has moved towards it, fading its button in
  /// and growing its island.
  void ShowNearestWorlds();
  int LastIndex() const { return static_cast<int>(chapterButtons.size()) - 1; }
  float PositionOf(int index) const { return static_cast<float>(index) / static_cast<float>(LastIndex()); }
  int NearestIndex() const;

  engine::Ref<engine::Object> leftArrow;
  engine::Ref<engine::Object> rightArrow;
  engine::Ref<engine::ui::ScrollList> scrollRect;
  /// A gliding list snaps once it is slower than this, in units a second.
  float scrollSpeedThreshold = 0;

  bool initialized = false;
  std::vector<engine::Ref<ChapterButton>> chapterButtons;
  int IndexFocus = -1;
  float scrollSpeed = 0;
  /// The list is on its way to a focus that an arrow or a world button asked for.
  bool followArrowIndex = false;
};

}  // namespace game
