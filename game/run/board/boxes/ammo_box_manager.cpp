/*
 * Keeps a list of the boxes that were added and not yet removed, and sums their yield on demand,
 * so the total needs no upkeep.
 */
#include "game/run/board/boxes/ammo_box_manager.h"

#include "game/run/board/boxes/button_object.h"
#include "game/run/board/tutorial_step.h"

namespace game {

void AmmoBoxManager::Describe(engine::Type<AmmoBoxManager>& type) {
  type.Operation("ResetAmmoBoxInfo", &AmmoBoxManager::ResetAmmoBoxInfo);
}

int AmmoBoxManager::currentBulletCount() const {
  int count = 0;
  for (const ButtonToy::ButtonObject* box : m_generatedAmmoBoxes) count += box->BulletPerClick();
  return count;
}

void AmmoBoxManager::Add(ButtonToy::ButtonObject& box) {
  m_generatedAmmoBoxes.emplace_back(&box);
  if (auto* tutorial = TutorialAt(NewOnboardingManager::AskToBuyBox)) tutorial->NextStep();
}

// Matches by address; a box that is not listed changes nothing.
void AmmoBoxManager::Remove(ButtonToy::ButtonObject& box) { std::erase(m_generatedAmmoBoxes, &box); }

}  // namespace game
