/*
 * Describes a tray cell's three fields by name, with no limits marked.
 */
#include "game/run/save/records/slot_data.h"

namespace game {

void SlotData::Describe(engine::Type<SlotData>& type) {
  type.Name("SlotData");
  type.Field("Type", &SlotData::Type);
  type.Field("Tier", &SlotData::Tier);
  type.Field("rotation", &SlotData::rotation);
}

}  // namespace game
