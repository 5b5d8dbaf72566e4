/*
 * Keeps the board's two interaction flags in engine-wide state, and sets up which world layers the
 * pointer can hit when the gate's instance is created.
 */
#include "game/run/board/play_area_interraction.h"

#include "engine/core/global.h"
#include "engine/ui/pointer/pointer.h"

namespace game {

namespace {

struct PlayAreaInterractionState {
  bool m_interraction = true;
  bool turretSlotInteraction = true;
};

}  // namespace

bool& PlayAreaInterraction::m_interraction() { return engine::Global<PlayAreaInterractionState>().m_interraction; }
bool& PlayAreaInterraction::turretSlotInteraction() {
  return engine::Global<PlayAreaInterractionState>().turretSlotInteraction;
}

void PlayAreaInterraction::Describe(engine::Type<PlayAreaInterraction>& type) {
  type.Field("ignoredLayers", &PlayAreaInterraction::ignoredLayers);
}

void PlayAreaInterraction::OnCreateInstance() {
  // The flags live outside the instance, so without this reset a lock set earlier would carry over
  // to a new instance.
  m_interraction() = true;
  turretSlotInteraction() = true;
  // The field lists what to ignore while the pointer takes what to accept, hence the complement.
  engine::ui::Pointer::SetWorldLayers({~ignoredLayers.bits});
}

}  // namespace game
