#include "game/run/board/play_area_interraction.h"

#include "engine/ui/pointer/pointer.h"

namespace game {

void PlayAreaInterraction::Describe(engine::Type<PlayAreaInterraction>& type) {
  type.Field("ignoredLayers", &PlayAreaInterraction::ignoredLayers);
}

void PlayAreaInterraction::OnCreateInstance() {
  m_interraction = true;
  turretSlotInteraction = true;
  engine::ui::Pointer::SetWorldLayers({~ignoredLayers.bits});
}

}  // namespace game
