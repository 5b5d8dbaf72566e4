#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/single_instance.h"

namespace game::ButtonToy {

/// The highlight of one tile, lit while a dragged box would land on it.
class TileVisualBlock final : public engine::Component {
 public:
  static void Describe(engine::Type<TileVisualBlock>& type);

 private:
  void OnStart() override;

  engine::Ref<engine::Object> visualGO;
};

/// Tells the tiles' highlights which of them are lit.
class HoverEffect final : public engine::SingleInstance<HoverEffect> {
 public:
  /// Call after changing `CurrentTiles`.
  void OnObjectHover() const { onObjectHover.Raise(); }

  std::vector<engine::Ref<TileVisualBlock>> CurrentTiles;
  engine::Event<> onObjectHover;
};

}  // namespace game::ButtonToy
