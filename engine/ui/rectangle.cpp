/*
 * Works out where a rectangle lies in its parent from anchors, margins, size, pivot and position.
 * Setters store a value and call `Apply`, which derives the corners, moves the object, updates
 * `local` and passes a change on to the children. `Apply` returns at once until `OnLoaded` has
 * run, so values set earlier wait for it. A move made on the object itself counts as displacement
 * since the last `Apply` and is folded into `position` by the next. Changed sizes invalidate the
 * layout.
 */
#include "engine/ui/rectangle.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout_system.h"

namespace engine::ui {

void Rectangle::Describe(Type<Rectangle>& type) {
  type.Property("anchor", &Rectangle::GetAnchors, &Rectangle::SetAnchors);
  type.Property("size", &Rectangle::Size, &Rectangle::SetSize);
  type.Property("margin", &Rectangle::Margin, &Rectangle::SetMargin);
  type.Property("position", &Rectangle::AnchoredPosition, &Rectangle::SetAnchoredPosition);
  type.Property("pivot", &Rectangle::Pivot, &Rectangle::SetPivot);
  type.Operation("SetAnchoredPosition", &Rectangle::SetAnchoredPosition);
  type.Operation("SetSize", &Rectangle::SetSize);
  type.Operation("RebuildLayout", &Rectangle::RebuildLayout);
}

Rectangle* Rectangle::Of(const Object& object) {
  const TypeInfo* wanted = &TypeOf<Rectangle>();
  for (const auto& component : object.Components()) {
    if (&component->GetType() == wanted) return static_cast<Rectangle*>(component.get());
  }
  return nullptr;
}

void Rectangle::SetAnchors(Anchors value) {
  // Set before the comparison, so that anchors equal to the defaults still count as chosen and
  // `RequestLength` leaves them alone.
  hasOwnAnchors = true;
  if (anchors == value) return;
  anchors = value;
  Apply();
}

void Rectangle::SetMargin(Insets value) {
  lowMargin = value.Low();
  highMargin = value.High();
  Apply();
}

Vec2 Rectangle::Pivot() const {
  if (pivot) return *pivot;
  // A rectangle held at an edge gets its pivot there: "top-fill" has x from 0 to 1 and y at 1,
  // which implies (0.5, 1).
  const auto implied = [&](Axis axis) { return anchors.max[axis] == 0 ? 0.0f : anchors.min[axis] == 1 ? 1.0f : 0.5f; };
  return {implied(kHorizontal), implied(kVertical)};
}

void Rectangle::SetPivot(Vec2 value) {
  pivot = value;
  Apply();
}

void Rectangle::SetAnchoredPosition(Vec2 value) {
  // Takes out a move that `Apply` has yet to fold in, or it would be added to the new value.
  position = value - Displacement();
  Apply();
}

void Rectangle::SetSize(Vec2 value) {
  for (Axis axis : kAxes) RequestLength(axis, value[axis]);
  Apply();
}

void Rectangle::SetLength(Axis axis, float length) {
  RequestLength(axis, length);
  Apply();
}

void Rectangle::RequestLength(Axis axis, float length) {
  // Default anchors stretch, so a positive length on them pins that axis to the middle of the
  // parent.
  if (!hasOwnAnchors && length > 0) anchors.min[axis] = anchors.max[axis] = 0.5f;
  if (isLoaded && requestedSize[axis] != length) LayoutSystem::Invalidate(*this);
  requestedSize[axis] = length;
  fitsContent[axis] = false;
  Resize(axis, length);
}

void Rectangle::SetFitsContent(Axis axis, bool fits) {
  fitsContent[axis] = fits;
  if (fits) requestedSize[axis] = 0;
  LayoutSystem::Invalidate(*this);
}

Vec2 Rectangle::OffsetMin() const { return CurrentCorners().min - AnchorCorners().min; }

Vec2 Rectangle::OffsetMax() const { return CurrentCorners().max - AnchorCorners().max; }

void Rectangle::SetOffsetMin(Vec2 offset) { SetCorners({AnchorCorners().min + offset, CurrentCorners().max}); }

void Rectangle::SetOffsetMax(Vec2 offset) { SetCorners({CurrentCorners().min, AnchorCorners().max + offset}); }

Rect Rectangle::ScreenRect() const {
  return MapBounds(local, [this](Vec2 point) { return LocalToScreen(point); });
}

Vec2 Rectangle::LocalToScreen(Vec2 point) const {
  const Vec3 world = GetObject().ToWorld({point, 0});
  return IsInWorld() ? WorldToScreen(world) : Vec2(world);
}

std::optional<Vec2> Rectangle::ScreenToLocal(Vec2 pixel) const {
  const std::optional<Vec3> world = IsInWorld() ? ScreenToPlaneOf(GetObject(), pixel) : Vec3(pixel, 0);
  if (!world) return std::nullopt;
  return Vec2(GetObject().ToLocal(*world));
}

Canvas* Rectangle::RootCanvas() const {
  Canvas* canvas = parts.canvas;
  // Goes up past nested canvases; the topmost rectangle answers with its own canvas, which may be
  // null.
  return (canvas && canvas->IsRoot()) || !parent ? canvas : parent->RootCanvas();
}

bool Rectangle::IsInWorld() const {
  const Canvas* canvas = RootCanvas();
  return canvas && canvas->Space() == CanvasSpace::kWorld;
}

void Rectangle::RebuildLayout() { LayoutSystem::RebuildFrom(*this); }

void Rectangle::Place(Axis axis, float start, float length) {
  // Fixed before the anchors change, as an implied pivot would change with them.
  pivot = Pivot();
  hasOwnAnchors = true;
  fitsContent[axis] = false;
  anchors.min[axis] = anchors.max[axis] = axis == kHorizontal ? 0 : 1;
  lowMargin[axis] = highMargin[axis] = 0;
  size[axis] = length;
  // `start` counts down from the top when vertical: start 10, length 40 and pivot 0.5 give -30, so
  // the edges lie 10 and 50 below the top.
  const float fromEdge = axis == kHorizontal ? start + length * pivot->x : -start - length * (1 - pivot->y);
  position[axis] = fromEdge - Displacement()[axis];
  Apply();
}

void Rectangle::FitTo(Axis axis, float length) {
  Resize(axis, length);
  Apply();
}

void Rectangle::OnLoaded() {
  FindParent();
  // A size of zero on an axis that does not stretch means fitting the content.
  for (Axis axis : kAxes) fitsContent[axis] |= !anchors.Stretches(axis) && size[axis] == 0;
  isLoaded = true;
  Apply();
  // A rectangle that code adds may have children that were there before it.
  for (Object* child : GetObject().Children()) {
    if (Rectangle* rect = Of(*child); rect && rect->isLoaded) rect->OnParentChanged(Keep::kLocal);
  }
}

void Rectangle::OnParentChanged(Keep keep) {
  const bool wasInUi = parent;
  FindParent();
  if (keep == Keep::kWorld && wasInUi && parent) {
    // Taking the new place as applied makes the displacement zero; the old edges are then
    // expressed in the new parent's terms.
    appliedPosition = GetObject().LocalPosition();
    for (Axis axis : kAxes) {
      SetEdges(axis, appliedPosition[axis] + local.Min()[axis], appliedPosition[axis] + local.Max()[axis]);
    }
  } else if (keep == Keep::kWorld) {
    // Outside the UI there is no size to keep, only the place.
    appliedPosition = GetObject().LocalPosition();
    const Corners corners = CurrentCorners();
    position += appliedPosition - glm::mix(corners.min, corners.max, Pivot());
  }
  Apply();
  LayoutSystem::Invalidate(*this);
}

void Rectangle::OnEnable() { LayoutSystem::Invalidate(*this); }

void Rectangle::OnDisable() {
  if (parent && parent->parts.layout) LayoutSystem::Invalidate(*parent);
}

void Rectangle::FindParent() {
  Object* above = GetObject().Parent();
  parent = above ? Of(*above) : nullptr;
  // Fills a gap: a parent object without a rectangle, but with one further up, gets its own, so
  // the chain of rectangles stays unbroken.
  if (above && !parent && above->GetInParents<Rectangle>()) parent = &above->Add<Rectangle>();
}

Vec2 Rectangle::Displacement() const {
  return isLoaded ? Vec2(GetObject().LocalPosition()) - appliedPosition : Vec2(0);
}

Rectangle::Corners Rectangle::AnchorCorners() const {
  const Rect area = parent ? parent->local : Rect{};
  return {area.Min() + area.Size() * anchors.min, area.Min() + area.Size() * anchors.max};
}

Rectangle::Corners Rectangle::CurrentCorners() const {
  Corners corners = AnchorCorners();
  for (Axis axis : kAxes) {
    if (anchors.Stretches(axis)) {
      corners.min[axis] += lowMargin[axis];
      corners.max[axis] -= highMargin[axis];
    } else {
      // At anchor 0 the low margin counts, at 1 the high one, and between them a blend. With
      // anchor and pivot at 1, a high margin of 10 and size 40, the edges lie 50 and 10 short of
      // the anchor.
      corners.min[axis] += Lerp(lowMargin[axis], -highMargin[axis], anchors.min[axis]) - size[axis] * Pivot()[axis];
      corners.max[axis] = corners.min[axis] + size[axis];
    }
  }
  const Vec2 shift = AnchoredPosition();
  return {corners.min + shift, corners.max + shift};
}

void Rectangle::SetEdges(Axis axis, float low, float high) {
  if (anchors.Stretches(axis)) {
    const Corners corners = CurrentCorners();
    lowMargin[axis] += low - corners.min[axis];
    highMargin[axis] += corners.max[axis] - high;
  } else {
    size[axis] = high - low;
    // The size must be set first, because the corners read here depend on it.
    position[axis] += low - CurrentCorners().min[axis];
  }
}

void Rectangle::SetCorners(const Corners& corners) {
  for (Axis axis : kAxes) SetEdges(axis, corners.min[axis], corners.max[axis]);
  Apply();
}

void Rectangle::Resize(Axis axis, float length) {
  size[axis] = length;
  if (!isLoaded || !anchors.Stretches(axis)) return;
  const Corners corners = CurrentCorners();
  // Keeps the pivot's place: 0 to 100 cut to 60 about 0.5 becomes 20 to 80.
  const float low = Lerp(corners.min[axis], corners.max[axis], Pivot()[axis]) - length * Pivot()[axis];
  SetEdges(axis, low, low + length);
}

void Rectangle::Apply() {
  if (!isLoaded) return;
  Object& object = GetObject();
  const Corners corners = CurrentCorners();
  const Vec2 fraction = Pivot();
  // Folds the displacement in before `appliedPosition` moves on; the other way round, a move from
  // outside would be lost.
  position = AnchoredPosition();
  appliedPosition = glm::mix(corners.min, corners.max, fraction);
  if (appliedPosition != Vec2(object.LocalPosition())) {
    object.SetLocalPosition({appliedPosition, object.LocalPosition().z});
  }

  const Vec2 newSize = glm::max(CurrentSize(), Vec2(0));
  const Rect before = std::exchange(local, {-newSize.x * fraction.x, -newSize.y * fraction.y, newSize.x, newSize.y});
  // Children depend on `local` alone, so a mere move stops here.
  if (local == before) return;
  // By index, because a child's `onResized` may change the tree.
  for (std::size_t i = 0; i < object.Children().size(); ++i) {
    if (Rectangle* child = Of(*object.Children()[i])) child->Apply();
  }
  // A new pivot shifts the children but needs no layout or event.
  if (newSize == before.Size()) return;
  LayoutSystem::Invalidate(*this);
  onResized.Raise();
}

Vec2 Rectangle::CurrentSize() const {
  // A parent 200 wide with anchors 0 to 1 and margins 10 and 20 gives 170.
  const Vec2 stretched = (parent ? parent->Size() : Vec2(0)) * (anchors.max - anchors.min) - lowMargin - highMargin;
  return {anchors.Stretches(kHorizontal) ? stretched.x : size.x, anchors.Stretches(kVertical) ? stretched.y : size.y};
}

void Element::Describe(Type<Element>& type) { type.Requires<Rectangle>(); }

Rectangle& Element::GetRect() const {
  // The first call looks the rectangle up and keeps it for later ones.
  if (!rect) rect = Rectangle::Of(GetObject());
  return *rect;
}

void Element::InvalidateLayout() const {
  if (GetObject().IsActive()) LayoutSystem::Invalidate(GetRect());
}

}  // namespace engine::ui
