#pragma once

#include "engine/ui/rectangle.h"

namespace engine::ui {

/// What a child asks of the layout that it is in, as width and height. A 0 leaves that wish to its size or content.
class LayoutElement final : public Element {
 public:
  static void Describe(Type<LayoutElement>& type);

  Vec2 Min() const { return min; }
  void SetMin(Vec2 value) { Change(min, value); }
  Vec2 Preferred() const { return preferred; }
  void SetPreferred(Vec2 value) { Change(preferred, value); }
  /// Its share of the room that is left over.
  Vec2 Flexible() const { return flexible; }
  void SetFlexible(Vec2 value) { Change(flexible, value); }

  /// An ignored child keeps its own anchors and takes no room.
  bool IsIgnored() const { return ignored; }
  void SetIgnored(bool value);

 private:
  void OnLoaded() override { GetRect().parts.layoutElement = this; }
  void OnEnable() override { InvalidateParent(); }
  void OnDisable() override { InvalidateParent(); }

  void Change(Vec2& wish, Vec2 value);
  void InvalidateParent() const;

  Vec2 min{0, 0};
  Vec2 preferred{0, 0};
  Vec2 flexible{0, 0};
  bool ignored = false;
};

}  // namespace engine::ui
