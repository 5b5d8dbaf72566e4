#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "sdk/core/windows/ui_animation.h"

namespace sdk {

/// A named part of the interface tree below `GameUI`.
class UINode : public engine::Component {
 public:
  static void Describe(engine::Type<UINode>& type);

  const std::string& NodeId() const { return m_nodeId; }
  bool IsActive() const { return m_isActive; }
  engine::Event<bool>& ToggledEvents() { return m_toggledEvents; }

  virtual void Toggle(bool active);
  /// Plays the enter or exit animation, and switches nothing.
  void ToggleAnimation(bool active, UIAnimation::Callback callback);
  /// Shows and then enters, or exits and then hides.
  void ToggleAnimated(bool active, UIAnimation::Callback callback = {});

 protected:
  void OnCreate() override { Toggle(GetObject().IsActiveSelf()); }

  engine::Ref<UIAnimation> m_uiAnimation;
  bool m_isActive = false;

 private:
  std::string m_nodeId;
  engine::Event<bool> m_toggledEvents;
  bool m_animateWhenToggle = false;
};

/// A node that switches its canvas, and the input to it, in place of its object.
class UILayer : public UINode {
 public:
  static void Describe(engine::Type<UILayer>& type);

  void Toggle(bool active) override;
  /// Blocks or restores the input to the sibling layers behind this one.
  void ToggleSiblingsRaycasterUntilThisLayer(bool enable) const;
};

}  // namespace sdk
