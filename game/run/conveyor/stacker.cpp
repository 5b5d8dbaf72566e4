/*
 * Keeps a last-in, first-out list of items and derives each one's place from the count alone.
 * Stacking starts the item's flight and lists it at once, so the next item already aims at the
 * following place. Items deep in the overfull top row have their renderer switched off, and taking
 * an item switches it on again.
 */
#include "game/run/conveyor/stacker.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "engine/render/drawables/model_renderer.h"

namespace game {
namespace {

constexpr int kItemsPerRow = 3;
constexpr float kStackSeconds = 0.3f;
/// Of the items that sink into the top row, only the newest are drawn: they may still be on their way.
constexpr int kSunkItemsDrawn = 12;

void SetDrawn(const engine::Object* item, bool isDrawn) {
  if (auto* renderer = item ? item->Get<engine::ModelRenderer>() : nullptr) renderer->SetEnabled(isDrawn);
}

}  // namespace

void Stacker::Describe(engine::Type<Stacker>& type) {
  type.Field("startingPositionOffset", &Stacker::startingPositionOffset);
  type.Field("stackingObjectSize", &Stacker::stackingObjectSize);
  type.Field("topRow", &Stacker::topRow);
  type.Operation("ClearStacker", &Stacker::ClearStacker);
}

void Stacker::Stack(engine::Object& item) {
  // The qualifier matters: a plain GetObject() would take an item off the pile.
  engine::tween::Rotate(item, Component::GetObject().Rotation(), kStackSeconds);
  // The place must be computed before the item is added, or the count would point one place too
  // far.
  engine::tween::Move(item, GetAvailablePosition(), kStackSeconds);
  m_stackedObjects.emplace_back(&item);

  // With topRow = 2 the rows hold items 0 to 8 and later ones sink. At 22 items, buried is 9, so
  // item 9 is hidden and the 12 newest stay drawn.
  const int buried = Count() - 1 - kSunkItemsDrawn;
  if (buried >= (topRow + 1) * kItemsPerRow) SetDrawn(m_stackedObjects[buried], false);
}

engine::Object* Stacker::GetObject() {
  if (!HasObject()) return nullptr;
  engine::Object* top = m_stackedObjects.back();
  m_stackedObjects.pop_back();
  SetDrawn(top, true);
  return top;
}

// Taking the items one by one makes the hidden ones drawable again, which clearing the list would
// not.
void Stacker::ClearStacker() {
  while (HasObject()) GetObject();
}

engine::Vec3 Stacker::GetAvailablePosition() const {
  // Integer division gives the row: the eighth item, at a count of 7, goes to column 1 of row 2,
  // if topRow allows.
  const engine::Vec3 cell(Count() % kItemsPerRow, std::min(Count() / kItemsPerRow, topRow), 0);
  return Component::GetObject().Position() + startingPositionOffset + stackingObjectSize * cell;
}

}  // namespace game
