#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/physics/collider.h"

namespace game {

/// Calls bindings when its object's collider meets one with a certain tag.
class TriggerHelper final : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Type<TriggerHelper>& type);

  engine::Event<> onTrigger;

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  std::string tagFilter;
};

}  // namespace game
