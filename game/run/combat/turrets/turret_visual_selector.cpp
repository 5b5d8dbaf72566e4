/*
 * Swaps the turret model shown under this object. The described list is turned once into a map by
 * type, and `SetVisual` then clears the children, looks the type up and instantiates its prefab.
 */
#include "game/run/combat/turrets/turret_visual_selector.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "game/run/combat/turrets/turret_visual.h"

namespace game {

void TurretVisualSelector::TypeVisual::Describe(engine::Type<TypeVisual>& record) {
  record.Field("turretType", &TypeVisual::type);
  record.Field("visual", &TypeVisual::visual);
}

void TurretVisualSelector::Describe(engine::Type<TurretVisualSelector>& type) {
  type.Field("DisplayCharacter", &TurretVisualSelector::DisplayCharacter);
  type.Field("visualList", &TurretVisualSelector::visualList);
}

void TurretVisualSelector::SetLayerRecursively(engine::Object& object, engine::Layer layer) {
  object.SetLayer(layer);
  for (engine::Object* child : object.Children()) SetLayerRecursively(*child, layer);
}

void TurretVisualSelector::Init() {
  // `SetVisual` calls this too, so it works even before `OnCreate` has run; the flag keeps the
  // list from being read twice.
  if (std::exchange(IsInit, true)) return;
  for (const auto& [type, visual] : visualList) {
    // `emplace` keeps the first entry, so a later duplicate is logged and ignored.
    if (!visualDic.emplace(type, visual).second) engine::Log::Error("Turret {} has two visuals.", type.ToString());
  }
}

TurretVisual* TurretVisualSelector::SetVisual(TurretType type, engine::Layer layer) {
  Init();
  // The old model goes before the lookup, so an unlisted type leaves nothing shown.
  for (engine::Object* child : GetObject().Children()) child->Destroy();

  const auto entry = visualDic.find(type);
  TurretVisual* visual = entry == visualDic.end() ? nullptr : entry->second->Instantiate<TurretVisual>(&GetObject());
  if (!visual) {
    engine::Log::Error("Turret {} has no visual.", type.ToString());
    return nullptr;
  }
  visual->playerAnimator->GetObject().SetActive(DisplayCharacter);
  if (layer != engine::Layer{}) SetLayerRecursively(visual->GetObject(), layer);
  return visual;
}

}  // namespace game
