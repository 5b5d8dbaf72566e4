#include "game/meta/onboarding/hand_in_view.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/layout_system.h"
#include "engine/ui/rectangle.h"

namespace game {
namespace {

/// How far the hand's picture reaches beyond the left and right edges of the screen, in pixels.
float Overhang(const engine::ui::Rectangle& hand) {
  const engine::Rect shown = hand.ScreenRect();
  return std::max(0.0f, -shown.x) + std::max(0.0f, shown.Max().x - engine::Screen::Width());
}

}  // namespace

void HandInView::Describe(engine::Type<HandInView>& type) {
  type.Requires<engine::ui::Rectangle>();
  type.Operation("SetFromAbove", &HandInView::SetFromAbove);
}

void HandInView::OnCreate() { fromAbove = (GetObject().LocalRotation() * engine::kUp).y < 0; }

void HandInView::OnEnable() {
  // After the layout, and after a `Follower` of the same object has brought it to its target.
  engine::World::System<engine::ui::LayoutSystem>().onAfterLayout.Subscribe(this, &HandInView::Turn);
}

void HandInView::OnDisable() { engine::World::System<engine::ui::LayoutSystem>().onAfterLayout.Unsubscribe(this); }

void HandInView::Turn() {
  // The picture lies below and to the right of the fingertip; upside down, above and to the left. A quarter turn
  // keeps it above or below and moves it to the other side.
  const float own = fromAbove ? 180.0f : 0.0f;
  const float twin = fromAbove ? 90.0f : 270.0f;
  engine::Object& hand = GetObject();
  const auto& rect = *engine::ui::Rectangle::Of(hand);
  const auto turn = [&hand](float degrees) {
    const engine::Quat wanted = engine::FromEuler({0, 0, degrees});
    if (hand.LocalRotation() != wanted) hand.SetLocalRotation(wanted);
  };
  turn(own);
  const float overhang = Overhang(rect);
  if (overhang <= 0) return;
  turn(twin);
  if (Overhang(rect) >= overhang) turn(own);
}

}  // namespace game
