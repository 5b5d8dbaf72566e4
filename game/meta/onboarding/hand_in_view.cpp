#include "game/meta/onboarding/hand_in_view.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/text.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "engine/ui/layout/follower.h"
#include "engine/ui/layout/layout_system.h"
#include "engine/ui/placement.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text/text.h"

namespace game {
namespace {

using engine::ui::Grown;
using engine::ui::Overlap;

/// Canvas units kept between the hand's picture and a label that it leaves whole.
constexpr float kLabelGap = 6;
/// The share of the control's smaller side that the fingertip keeps inside its edges, so that it still points at it.
constexpr float kInside = 0.12f;
/// Less than a pixel beyond an edge is the rounding of a picture that touches it.
constexpr float kRounding = 0.5f;
/// Units of the parent below which a move is the rounding of the sums that found it.
constexpr float kSettled = 0.5f;

engine::Rect Moved(const engine::Rect& rect, engine::Vec2 to) {
  return {rect.x + to.x, rect.y + to.y, rect.width, rect.height};
}

/// The picture about its fingertip at a turn of a multiple of a quarter, from the picture unturned.
engine::Rect Turned(const engine::Rect& upright, float degrees) {
  const engine::Vec2 low = upright.Min(), high = upright.Max();
  switch (static_cast<int>(std::lround(degrees / 90)) & 3) {
    case 1:  // (x, y) -> (-y, x)
      return engine::ui::RectBetween({-high.y, low.x}, {-low.y, high.x});
    case 2:
      return engine::ui::RectBetween(-high, -low);
    case 3:  // (x, y) -> (y, -x)
      return engine::ui::RectBetween({low.y, -high.x}, {high.y, -low.x});
    default:
      return upright;
  }
}

/// How far a picture reaches beyond the left and right edges of the screen, in pixels.
float Overhang(const engine::Rect& shown) {
  return std::max(0.0f, -shown.x) + std::max(0.0f, shown.Max().x - engine::Screen::Width());
}

bool IsOnScreen(const engine::Rect& shown) {
  return shown.x >= -kRounding && shown.y >= -kRounding && shown.Max().x <= engine::Screen::Width() + kRounding &&
         shown.Max().y <= engine::Screen::Height() + kRounding;
}

/// The screen pixels of the texts that a control shows: its label, a price, a count.
std::vector<engine::Rect> LabelsOf(engine::Object& control) {
  std::vector<engine::Rect> labels;
  control.Search(engine::Inactive::kSkip, [&](engine::Object& object) {
    auto* text = object.Get<engine::ui::Text>();
    const auto* rect = engine::ui::Rectangle::Of(object);
    if (!text || !rect || !text->IsLive() || text->Alpha() <= 0 || engine::IsBlank(text->PlainText())) return false;
    const engine::Rect shown =
        engine::ui::MapBounds(text->ShownBounds(), [&](engine::Vec2 point) { return rect->LocalToScreen(point); });
    if (!engine::ui::IsEmpty(shown)) labels.push_back(shown);
    return false;
  });
  return labels;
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
  engine::Object& hand = GetObject();
  const auto& rect = *engine::ui::Rectangle::Of(hand);
  const auto* parent = hand.Parent() ? engine::ui::Rectangle::Of(*hand.Parent()) : nullptr;
  // Pixels per unit of the parent, and of the hand at its full size, whatever its tapping makes of its scale.
  const float scale =
      parent && parent->LocalRect().height > 0 ? parent->ScreenRect().height / parent->LocalRect().height : 1.0f;
  // A parent that an animation has scaled to nothing shows no hand to place.
  if (!(scale > 0)) return;
  const float own = hand.LocalScale().x;
  const float size = scale * (own > 0 && own < 1 ? 1.0f : own);

  // Where its follower or its data put the fingertip, before it moved it: a follower carries the move in its offset,
  // so that the two never undo each other's work and the layout settles.
  auto* follower = hand.Get<engine::ui::Follower>();
  engine::Object* target = follower ? follower->Target() : nullptr;
  const engine::Vec2 tip = rect.LocalToScreen({0, 0});
  const engine::Vec2 start = tip - moved * scale;
  if (!target) target = engine::ui::PressTarget(start);
  // The world's play area lies under everything; a hand on the field has no label to leave.
  const engine::Rect control = target ? engine::ui::ScreenBounds(*target).value_or(engine::Rect{}) : engine::Rect{};
  const bool pointsAtControl = !engine::ui::IsEmpty(control) && control.width <= engine::Screen::Width();
  const std::vector<engine::Rect> labels = pointsAtControl ? LabelsOf(*target) : std::vector<engine::Rect>{};

  // The picture lies below and to the right of the fingertip; upside down, above and to the left. A quarter turn
  // keeps it above or below and moves it to the other side.
  const engine::Rect upright{rect.LocalRect().x * size, rect.LocalRect().y * size, rect.LocalRect().width * size,
                             rect.LocalRect().height * size};
  const float way = fromAbove ? 180.0f : 0.0f;
  const float twin = fromAbove ? 90.0f : 270.0f;
  const float gap = kLabelGap * scale;
  const auto clear = [&](const engine::Rect& picture, engine::Vec2 at) {
    const engine::Rect placed = Moved(picture, at);
    return IsOnScreen(placed) &&
           std::ranges::none_of(labels, [&](const engine::Rect& label) { return Overlap(placed, Grown(label, gap)); });
  };
  // The nearest point of the control, this share of its smaller side inside its edges, from which the picture leaves
  // every label whole.
  const auto nearestClear = [&](const engine::Rect& picture, float share) -> std::optional<engine::Vec2> {
    const float inside = share * std::min(control.width, control.height);
    const engine::Vec2 low = control.Min() + inside, high = control.Max() - inside;
    // Just beyond the gap, which the rounding of the sums below must not bring back into it.
    const float beyond = gap + kRounding;
    std::vector<float> xs{start.x}, ys{start.y};
    for (const engine::Rect& label : labels) {
      xs.push_back(label.Max().x + beyond - picture.x);
      xs.push_back(label.x - beyond - picture.Max().x);
      ys.push_back(label.y - beyond - picture.Max().y);
      ys.push_back(label.Max().y + beyond - picture.y);
    }
    std::optional<engine::Vec2> best;
    for (const float x : xs) {
      for (const float y : ys) {
        const engine::Vec2 at{x, y};
        if (x < low.x || x > high.x || y < low.y || y > high.y || !clear(picture, at)) continue;
        if (!best || glm::distance(at, start) < glm::distance(*best, start)) best = at;
      }
    }
    return best;
  };

  std::vector<float> ways{way, twin};
  // A hand from below may point from the side, and then from above, where its picture would lie over what is above the
  // control; one from above keeps clear of the banner below its control.
  if (!fromAbove) ways.insert(ways.end(), {90.0f, 180.0f});
  float chosen = way;
  engine::Vec2 to = start;
  bool found = false;
  for (const float each : ways) {
    const engine::Rect picture = Turned(upright, each);
    std::optional<engine::Vec2> at;
    if (clear(picture, start)) at = start;
    // Well inside the control, or else at its very edge.
    for (const float share : {kInside, 0.0f}) {
      if (!at && !labels.empty()) at = nearestClear(picture, share);
    }
    if (at) {
      chosen = each;
      to = *at;
      found = true;
      break;
    }
  }
  if (!found) {
    const float overhang = Overhang(Moved(Turned(upright, way), start));
    if (overhang > 0 && Overhang(Moved(Turned(upright, twin), start)) < overhang) chosen = twin;
  }

  const engine::Quat wanted = engine::FromEuler({0, 0, chosen});
  if (hand.LocalRotation() != wanted) hand.SetLocalRotation(wanted);
  // Less than half a unit is the rounding of the sums above, and moves nothing.
  const engine::Vec2 step = (to - start) / scale - moved;
  if (glm::length(step) < kSettled) return;
  hand.SetLocalPosition(hand.LocalPosition() + engine::Vec3(step, 0));
  if (follower) follower->SetOffset(follower->Offset() + engine::Vec3(step, 0));
  moved += step;
}

}  // namespace game
