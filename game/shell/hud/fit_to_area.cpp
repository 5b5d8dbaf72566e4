#include "game/shell/hud/fit_to_area.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/rectangle.h"

namespace game {

void FitToArea::Describe(engine::Type<FitToArea>& type) { type.Requires<engine::ui::Rectangle>(); }

void FitToArea::OnUpdate() {
  const engine::Object* parent = GetObject().Parent();
  const engine::ui::Rectangle* area = parent ? engine::ui::Rectangle::Of(*parent) : nullptr;
  if (!area) return;
  const engine::Vec2 own = engine::ui::Rectangle::Of(GetObject())->LocalRect().Size();
  const engine::Vec2 room = area->LocalRect().Size();
  if (own.x <= 0 || own.y <= 0) return;
  const float scale = std::min({1.0f, room.x / own.x, room.y / own.y});
  if (GetObject().LocalScale() != engine::Vec3(scale)) GetObject().SetLocalScale(scale);
}

}  // namespace game
