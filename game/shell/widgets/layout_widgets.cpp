/*
 * Adjusts two layouts: where a grid's columns start, and how high a rectangle is for its width.
 */
#include "game/shell/widgets/layout_widgets.h"

#include "engine/core/log.h"

namespace game {

float CustomGridLayoutGroup::StartOffset(engine::ui::Axis axis, int available, int used) const {
  if (axis == engine::ui::kVertical) return Grid::StartOffset(axis, available, used);
  // Ignores the used count: with room for 500 and a full set 400 long, each row starts 50 after
  // the left padding.
  return Padding().left + (Room(axis) - LengthOf(axis, available)) / 2;
}

void RectRatioFitter::Describe(engine::Type<RectRatioFitter>& type) {
  type.Field("rectTransform", &RectRatioFitter::rectTransform).Default(".");
  type.Field("RatioHeightOnWidth", &RectRatioFitter::RatioHeightOnWidth);
}

void RectRatioFitter::OnStart() {
  SetHeight();
  rectTransform->onResized.Subscribe(this, &RectRatioFitter::SetHeight);
}

void RectRatioFitter::SetHeight() {
  engine::Log::Info("TEST: SetHeight");
  rectTransform->SetHeight(rectTransform->Width() * RatioHeightOnWidth);
}

}  // namespace game
