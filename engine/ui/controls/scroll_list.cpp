/*
 * Scrolls content along one axis by setting its anchored position. A drag fixes a grip on the
 * content, then turns each pointer position into an offset and a smoothed velocity; once it ends,
 * the late update glides or springs on with that velocity and reports the new position. Offsets
 * grow from the left or top end, while velocity follows the content to the right or up, so
 * `Sign()` converts between them. Layout is brought up to date before the late update or the
 * normalized position reads any sizes.
 */
#include "engine/ui/controls/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/ui/canvas/mask.h"
#include "engine/ui/layout/layout_system.h"

namespace engine::ui {
namespace {

/// The share of a drag that the content follows just beyond an end.
constexpr float kGive = 0.55f;
/// These two are rates a second.
constexpr float kSpringRate = 18;
constexpr float kVelocitySmoothing = 20;
// Below these, in units a second and in units, motion counts as rest.
constexpr float kRestSpeed = 2;
constexpr float kRestDistance = 0.1f;

/// How far the content goes when it is pulled `pull` beyond an end: never as far as `limit`.
float Stretch(float pull, float limit) { return pull * kGive * limit / (std::abs(pull) * kGive + limit); }

float PullFor(float stretch, float limit) {
  return stretch * limit / (kGive * std::max(limit - std::abs(stretch), 1.0f));
}

}  // namespace

void ScrollList::Describe(Type<ScrollList>& type) {
  type.Base<Element>();
  type.Requires<Mask>();
  type.Field("content", &ScrollList::content).Optional();
  type.Field("axis", &ScrollList::axis);
  type.Field("elastic", &ScrollList::elastic);
  type.Field("inertia", &ScrollList::inertia);
  type.Field("onValueChanged", &ScrollList::onValueChanged);
  type.Operation("SetNormalizedPosition", &ScrollList::SetNormalizedPosition);
}

float ScrollList::NormalizedPosition() const {
  if (!content) return 0;
  UpdateLayout();
  const float fromStart = Range() > 0 ? Offset() / Range() : 0;
  // The offset counts from the top but the result from the bottom, so vertical lists are flipped.
  // Content that fits its window gives 0 when horizontal and 1 when vertical.
  return axis == kHorizontal ? fromStart : 1 - fromStart;
}

void ScrollList::SetNormalizedPosition(float fraction) {
  if (!content) return;
  UpdateLayout();
  const float offset = (axis == kHorizontal ? fraction : 1 - fraction) * Range();
  // A difference within `kRestDistance` does not count as a move, so writing back the current
  // position lets a glide go on.
  if (std::abs(offset - Offset()) > kRestDistance) velocity = 0;
  SetOffset(offset);
}

void ScrollList::OnLoaded() {
  if (!content && !GetObject().Children().empty()) content = &GetObject().Children()[0]->GetOrAdd<Rectangle>();
  if (!content) return;
  Anchors anchors = content->GetAnchors();
  Vec2 pivot = content->Pivot();
  // Anchors and pivot all sit at the start edge, so that the anchored position is 0 there and
  // `Offset()` can be read straight from it. The other axis keeps its setup.
  anchors.min[axis] = anchors.max[axis] = pivot[axis] = axis == kHorizontal ? 0 : 1;
  content->SetAnchors(anchors);
  content->SetPivot(pivot);
}

void ScrollList::OnLateUpdate() {
  if (!content) return;
  UpdateLayout();
  if (!isDragging) Glide(Clock::UnscaledDeltaTime());
  const float position = NormalizedPosition();
  // An empty `reportedPosition` differs from any number, so the first late update after loading or
  // disabling raises the event even if nothing moved.
  if (std::exchange(reportedPosition, position) != position) onValueChanged.Raise(position);
}

void ScrollList::OnDisable() {
  isDragging = false;
  velocity = 0;
  // Also sends `UpdateLayout()` back to rebuilding this list directly until the next late update.
  reportedPosition.reset();
}

bool ScrollList::WantsDrag(Vec2 direction) const {
  // A list in a list takes only what goes its way, so that the outer one can be scrolled from it.
  const Object* above = GetObject().Parent();
  const bool isNested = above && above->GetInParents<ScrollList>();
  return content && (!isNested || std::abs(direction[axis]) >= std::abs(direction[1 - axis]));
}

void ScrollList::OnDragBegin(const PointerEvent& event) {
  const std::optional<float> pointer = PointerAlongAxis(event.pressPosition);
  if (!pointer || !content) return;
  isDragging = true;
  const float rest = NearestRest(Offset());
  // The stretch is undone first, so that content caught beyond an end does not jump. In a vertical
  // list at offset 50 with the pointer at 200, the grip is -150; a pointer at 230 then gives 80.
  grip = rest + PullFor(Offset() - rest, WindowLength()) - Sign() * *pointer;
}

void ScrollList::OnDrag(const PointerEvent& event) {
  const std::optional<float> pointer = PointerAlongAxis(event.position);
  if (!isDragging || !pointer || !content) return;
  const float pulled = grip + Sign() * *pointer;
  const float rest = NearestRest(pulled);
  const float offset = elastic ? rest + Stretch(pulled - rest, WindowLength()) : rest;
  if (const float seconds = Clock::UnscaledDeltaTime(); seconds > 0) {
    // Has to come before `SetOffset()`, while `Offset()` still holds the last position. A frame of
    // 0.02 s moves the velocity 40% of the way to the latest speed; from 0.05 s on it is replaced
    // outright.
    velocity = Lerp(velocity, Sign() * (offset - Offset()) / seconds, Clamp01(seconds * kVelocitySmoothing));
  }
  SetOffset(offset);
}

void ScrollList::OnDragEnd(const PointerEvent& event) {
  isDragging = false;
  if (event.cancelled || inertia <= 0) velocity = 0;
}

float ScrollList::Range() const {
  // Content of 500 with no margin in a window of 300 gives 200; content that fits gives 0.
  return std::max(content->Size()[axis] + content->Margin().Total()[axis] - WindowLength(), 0.0f);
}

float ScrollList::WindowLength() const {
  const Rectangle* window = content->Parent();
  // The minimum of 1 keeps `Stretch()` from dividing zero by zero in a collapsed window.
  return std::max((window ? *window : GetRect()).Size()[axis], 1.0f);
}

float ScrollList::Offset() const { return Sign() * content->AnchoredPosition()[axis]; }

void ScrollList::SetOffset(float offset) {
  Vec2 position = content->AnchoredPosition();
  position[axis] = Sign() * offset;
  content->SetAnchoredPosition(position);
}

float ScrollList::NearestRest(float offset) const { return std::clamp(offset, 0.0f, Range()); }

std::optional<float> ScrollList::PointerAlongAxis(Vec2 pixel) const {
  const std::optional<Vec2> point = GetRect().ScreenToLocal(pixel);
  return point ? std::optional((*point)[axis]) : std::nullopt;
}

void ScrollList::Glide(float seconds) {
  const float rest = NearestRest(Offset());
  float beyond = Offset() - rest;
  float speed = Sign() * velocity;
  if (beyond == 0 && speed == 0) return;

  if (beyond != 0 && elastic) {
    // The exact step of a critically damped spring, which holds for any frame time.
    const float drift = (speed + kSpringRate * beyond) * seconds;
    const float decay = std::exp(-kSpringRate * seconds);
    // From 10 beyond at speed 0, a step of 1/60 s has a drift of 3 and a decay of 0.74, which
    // leaves 9.6 beyond at a speed of about -40.
    beyond = (beyond + drift) * decay;
    speed = (speed - kSpringRate * drift) * decay;
    // The spring only approaches its end, so it is cut off here; the next call then returns early.
    if (std::abs(beyond) < kRestDistance && std::abs(speed) < kRestSpeed) beyond = speed = 0;
    SetOffset(rest + beyond);
  } else {
    // The power makes the slowdown independent of the frame rate: an inertia of 0.135 leaves 37%
    // of the speed after half a second.
    speed *= std::pow(inertia, seconds);
    const float offset = rest + speed * seconds;
    SetOffset(elastic ? offset : NearestRest(offset));
    // Without elasticity, an offset that was clamped means that an end was hit, which stops the
    // list. An elastic list keeps its speed past the end, and the spring takes over in the next
    // step.
    if (std::abs(speed) < kRestSpeed || Offset() != offset) speed = 0;
  }
  velocity = Sign() * speed;
}

void ScrollList::UpdateLayout() const {
  // Until the list has had a frame, layouts that were hidden with it may not have noticed that they are due.
  if (reportedPosition) {
    LayoutSystem::Flush();
  } else {
    GetRect().RebuildLayout();
  }
}

}  // namespace engine::ui
