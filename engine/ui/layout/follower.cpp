/*
 * While enabled, moves its object after each layout run, when the target's rectangle has its final
 * place for the frame.
 */
#include "engine/ui/layout/follower.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout_system.h"

namespace engine::ui {

void Follower::Describe(Type<Follower>& type) {
  type.Field("target", &Follower::target).Optional();
  type.Field("offset", &Follower::offset);
  type.Field("toMiddle", &Follower::toMiddle);
  type.Operation("SetTarget", &Follower::SetTarget);
}

void Follower::OnEnable() { World::System<LayoutSystem>().onAfterLayout.Subscribe(this, &Follower::Follow); }

void Follower::OnDisable() { World::System<LayoutSystem>().onAfterLayout.Unsubscribe(this); }

void Follower::Follow() {
  if (!target) return;
  Object& object = GetObject();
  const Rectangle* rect = object.GetInParents<Rectangle>();
  // In the world the position is copied as it is; on a screen canvas the target is first turned
  // into a screen point, with a depth of 0.
  if (!rect || rect->IsInWorld()) {
    object.SetPosition(target->Position());
  } else {
    const Rectangle* area = toMiddle ? Rectangle::Of(*target) : nullptr;
    object.SetPosition(Vec3(area ? area->ScreenRect().Center() : ScreenPointOf(*target), 0));
  }
  // The position has just been set afresh, so the offset does not add up from frame to frame.
  object.SetLocalPosition(object.LocalPosition() + offset);
}

}  // namespace engine::ui
