#include "game/run/conveyor/stacker.h"

#include <algorithm>

#include "engine/motion/tween.h"

namespace game {
namespace {

constexpr int kItemsPerRow = 3;
constexpr float kStackSeconds = 0.3f;

}  // namespace

void Stacker::Describe(engine::Type<Stacker>& type) {
  type.Field("startingPositionOffset", &Stacker::startingPositionOffset);
  type.Field("stackingObjectSize", &Stacker::stackingObjectSize);
  type.Field("topRow", &Stacker::topRow);
  type.Operation("ClearStacker", &Stacker::ClearStacker);
}

void Stacker::Stack(engine::Object& item) {
  engine::tween::Rotate(item, Component::GetObject().Rotation(), kStackSeconds);
  engine::tween::Move(item, GetAvailablePosition(), kStackSeconds);
  m_stackedObjects.emplace_back(&item);
}

engine::Object* Stacker::GetObject() {
  if (!HasObject()) return nullptr;
  engine::Object* top = m_stackedObjects.back();
  m_stackedObjects.pop_back();
  return top;
}

engine::Vec3 Stacker::GetAvailablePosition() const {
  const engine::Vec3 cell(Count() % kItemsPerRow, std::min(Count() / kItemsPerRow, topRow), 0);
  return Component::GetObject().Position() + startingPositionOffset + stackingObjectSize * cell;
}

}  // namespace game
