/*
 * Each highlight listens to one shared event and, when it is raised, looks itself up in the shared
 * list of lit tiles to switch its visual on or off.
 */
#include "game/run/board/grid/hover_effect.h"

#include <algorithm>

namespace game::ButtonToy {

void TileVisualBlock::Describe(engine::Type<TileVisualBlock>& type) {
  type.Field("visualGO", &TileVisualBlock::visualGO);
}

void TileVisualBlock::OnStart() {
  HoverEffect::Instance()->onObjectHover.Subscribe(this, [this] {
    const auto& lit = HoverEffect::Instance()->CurrentTiles;
    visualGO->SetActive(std::find(lit.begin(), lit.end(), this) != lit.end());
  });
}

}  // namespace game::ButtonToy
