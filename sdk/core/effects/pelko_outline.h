#pragma once

#include <vector>

#include "engine/ui/graphics/mesh_modifier.h"

namespace sdk {

enum class OutlineMode { Shadow, OutlineLowRes, OutlineHighRes };
inline engine::EnumInfo DescribeEnum(OutlineMode) {
  return {"OutlineMode", {"Shadow", "OutlineLowRes", "OutlineHighRes"}};
}

/// Draws one, four or eight shifted copies of a graphic behind it.
class PelkoOutline final : public engine::ui::DropShadow {
 public:
  static void Describe(engine::Type<PelkoOutline>& type);

  void ModifyMesh(std::vector<engine::PaintVertex>& triangles) override;

 private:
  /// Appends the vertices from `start` to `end` as they are, and turns the originals into a shifted copy.
  void CustomApplyShadowZeroAlloc(std::vector<engine::PaintVertex>& vertices, engine::Color32 tint, std::size_t start,
                                  std::size_t end, float x, float y) const;

  OutlineMode outlineMode = OutlineMode::Shadow;
  /// Added to the shift of every copy.
  engine::Vec2 offset{0, 0};
};

}  // namespace sdk
