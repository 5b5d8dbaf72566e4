/*
 * Recomputes an object's size and scale late in each frame from the room its parent leaves. The
 * room is the parent's size less the margins and any space reserved above, so a call to
 * LeaveRoomAbove shifts the object at once but rescales it only at the next late update.
 */
#include "game/shell/hud/fit_to_area.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/rectangle.h"

namespace game {

void FitToArea::Describe(engine::Type<FitToArea>& type) {
  type.Requires<engine::ui::Rectangle>();
  type.Field("margin", &FitToArea::margin);
  type.Field("least", &FitToArea::least);
}

void FitToArea::LeaveRoomAbove(float units) {
  engine::ui::Rectangle& rect = *engine::ui::Rectangle::Of(GetObject());
  // Saved only when going from no room to some, as a later call would store the shifted position.
  // From y 0, 100 units give -50, and a change to 60 then gives -30.
  if (roomAbove == 0 && units != 0) ownPosition = rect.AnchoredPosition();
  roomAbove = units;
  rect.SetAnchoredPosition(ownPosition - engine::Vec2(0, units / 2));
}

void FitToArea::OnLateUpdate() {
  const engine::Object* parent = GetObject().Parent();
  const engine::ui::Rectangle* area = parent ? engine::ui::Rectangle::Of(*parent) : nullptr;
  engine::ui::Rectangle& rect = *engine::ui::Rectangle::Of(GetObject());
  if (!area) return;
  const engine::Vec2 room = area->LocalRect().Size() - 2 * margin - engine::Vec2(0, roomAbove);
  if (least.x > 0 || least.y > 0) {
    const engine::Vec2 laidOut{least.x > 0 ? std::max(room.x, least.x) : rect.Size().x,
                               least.y > 0 ? std::max(room.y, least.y) : rect.Size().y};
    if (laidOut != rect.Size()) rect.SetSize(laidOut);
  }
  const engine::Vec2 own = rect.LocalRect().Size();
  if (own.x <= 0 || own.y <= 0) return;
  // Room of 450 by 900 for an object of 900 by 900 gives min(1, 0.5, 1) = 0.5.
  const float fit = std::min({1.0f, room.x / own.x, room.y / own.y});
  // What the object has now is the fit of the last frame, unless an animation has set its scale since.
  if (GetObject().LocalScale() != fitted) unfitted = GetObject().LocalScale();
  fitted = unfitted * fit;
  GetObject().SetLocalScale(fitted);
}

}  // namespace game
