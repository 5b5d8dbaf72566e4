#pragma once

#include <map>
#include <vector>

#include "engine/scene/prefab.h"
#include "game/run/save/records/turret_type.h"

namespace game {

class TurretVisual;

/// Shows the model of one turret type as its only child. "prefabs/combat/turret_visual_selector" lists them all.
class TurretVisualSelector final : public engine::Component {
 public:
  struct TypeVisual {
    static void Describe(engine::Type<TypeVisual>& record);

    TurretType type;
    engine::Ref<engine::Prefab> visual;
  };

  static void Describe(engine::Type<TurretVisualSelector>& type);
  static void SetLayerRecursively(engine::Object& object, engine::Layer layer);

  /// Replaces the model. With the default layer it keeps the layers of its prefab.
  /// Null, with an error in the log, for a type that is not listed.
  TurretVisual* SetVisual(TurretType type, engine::Layer layer = {});

  /// Whether the gunner is shown too.
  bool DisplayCharacter = true;

 private:
  void OnCreate() override { Init(); }
  void Init();

  std::vector<TypeVisual> visualList;
  std::map<TurretType, engine::Ref<engine::Prefab>> visualDic;
  bool IsInit = false;
};

}  // namespace game
