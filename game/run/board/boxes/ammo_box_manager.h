#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {
namespace ButtonToy {
class ButtonObject;
}  // namespace ButtonToy

/// The boxes in play, in the tray and on the board, oldest first.
class AmmoBoxManager final : public engine::Component {
 public:
  static void Describe(engine::Type<AmmoBoxManager>& type);

  const std::vector<engine::Ref<ButtonToy::ButtonObject>>& GeneratedAmmoBoxes() const { return m_generatedAmmoBoxes; }
  int currentAmmoBoxCount() const { return static_cast<int>(m_generatedAmmoBoxes.size()); }
  /// What one tap would yield if every box were connected.
  int currentBulletCount() const;

  void Add(ButtonToy::ButtonObject& box);
  void Remove(ButtonToy::ButtonObject& box);
  void ResetAmmoBoxInfo() { m_generatedAmmoBoxes.clear(); }

 private:
  std::vector<engine::Ref<ButtonToy::ButtonObject>> m_generatedAmmoBoxes;
};

}  // namespace game
