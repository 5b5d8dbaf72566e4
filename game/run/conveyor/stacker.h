#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

/// A pile of ammunition, three to a row and growing upwards. The item stacked last is taken first.
class Stacker final : public engine::Component {
 public:
  static void Describe(engine::Type<Stacker>& type);

  /// The item counts at once, while it still flies to its place.
  void Stack(engine::Object& item);
  /// Takes the top item off; null when there is none. The pile's own object is `Component::GetObject()`.
  engine::Object* GetObject();
  bool HasObject() const { return !m_stackedObjects.empty(); }
  int Count() const { return static_cast<int>(m_stackedObjects.size()); }
  /// Where the next item goes.
  engine::Vec3 GetAvailablePosition() const;
  /// Forgets the items, and leaves them where they are.
  void ClearStacker();

 private:
  engine::Vec3 startingPositionOffset{0};
  /// The step within a row (x) and between rows (y).
  engine::Vec3 stackingObjectSize{0};
  /// Later rows sink into this one, so that a backlog never hides the field.
  int topRow = 1000;

  std::vector<engine::Ref<engine::Object>> m_stackedObjects;
};

}  // namespace game
