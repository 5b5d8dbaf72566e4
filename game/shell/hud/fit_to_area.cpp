#include "game/shell/hud/fit_to_area.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/rectangle.h"

namespace game {

void FitToArea::Describe(engine::Type<FitToArea>& type) {
  type.Requires<engine::ui::Rectangle>();
  type.Field("margin", &FitToArea::margin);
}

void FitToArea::OnLateUpdate() {
  const engine::Object* parent = GetObject().Parent();
  const engine::ui::Rectangle* area = parent ? engine::ui::Rectangle::Of(*parent) : nullptr;
  const engine::Vec2 own = engine::ui::Rectangle::Of(GetObject())->LocalRect().Size();
  if (!area || own.x <= 0 || own.y <= 0) return;
  const engine::Vec2 room = area->LocalRect().Size() - 2 * margin;
  const float fit = std::min({1.0f, room.x / own.x, room.y / own.y});
  // What the object has now is the fit of the last frame, unless an animation has set its scale since.
  if (GetObject().LocalScale() != fitted) unfitted = GetObject().LocalScale();
  fitted = unfitted * fit;
  GetObject().SetLocalScale(fitted);
}

}  // namespace game
