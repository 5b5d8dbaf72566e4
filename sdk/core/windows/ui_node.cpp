/*
 * Shows and hides interface nodes, at once or with an animation. UINode switches its whole object,
 * while UILayer overrides Toggle to switch its canvas and input. ToggleAnimated joins the two
 * steps: it switches on before the enter animation, but switches off only after an exit that
 * wasn't interrupted. A node therefore still counts as active while it is leaving.
 */
#include "sdk/core/windows/ui_node.h"

#include "engine/core/log.h"
#include "engine/ui/canvas/canvas.h"

namespace sdk {

using engine::ui::Canvas;

void UINode::Describe(engine::Type<UINode>& type) {
  type.Field("m_nodeId", &UINode::m_nodeId);
  type.Field("m_toggledEvents", &UINode::m_toggledEvents);
  type.Field("m_animateWhenToggle", &UINode::m_animateWhenToggle);
  type.Field("m_uiAnimation", &UINode::m_uiAnimation).Optional();
  type.Operation("Toggle", &UINode::Toggle);
}

void UINode::Toggle(bool active) {
  if (m_isActive == active) return;
  // Stored first: showing the object for the first time comes back here through `OnCreate`.
  m_isActive = active;
  GetObject().SetActive(active);
  // An exit played backwards leaves the node at alpha or scale 0; without the reset, a plain
  // Toggle would show it in that pose.
  if (active && m_uiAnimation) m_uiAnimation->ResetStates();
  m_toggledEvents.Raise(active);
}

void UINode::ToggleAnimation(bool active, UIAnimation::Callback callback) {
  if (!m_animateWhenToggle || !m_uiAnimation) {
    // Reporting completion here lets ToggleAnimated hide a node that has no animation.
    if (callback) callback(false);
  } else if (active) {
    m_uiAnimation->PlayEnterAnimation(std::move(callback));
  } else {
    m_uiAnimation->PlayExitAnimation(std::move(callback));
  }
}

void UINode::ToggleAnimated(bool active, UIAnimation::Callback callback) {
  // Read before ResetStates clears the running state. A node that is leaving is still active, so a
  // request to show it would look already fulfilled without this flag. Hiding it again in mid-exit
  // restarts the exit.
  const bool turnsBack =
      m_uiAnimation && (active ? m_uiAnimation->ExitAnimationRunning() : m_uiAnimation->EnterAnimationRunning());
  if (turnsBack) m_uiAnimation->ResetStates();
  if (m_isActive == active && !turnsBack) {
    if (callback) callback(false);
  } else if (active) {
    Toggle(true);
    ToggleAnimation(true, std::move(callback));
  } else {
    ToggleAnimation(false, [self = engine::Ref(this), callback](bool interrupted) {
      // An interrupted exit leaves the node shown, since a newer request may have taken over. The
      // caller's callback runs even if the node is gone.
      if (self && !interrupted) self->Toggle(false);
      if (callback) callback(interrupted);
    });
  }
}

void UILayer::Describe(engine::Type<UILayer>& type) {
  type.Base<UINode>();
  type.Requires<Canvas>();
}

void UILayer::Toggle(bool active) {
  if (active && !GetObject().IsActiveSelf()) {
    engine::Log::Warning("[WARNING] Layers switch their canvas, not their object. Activating {}", GetObject().Name());
    GetObject().SetActive(true);
  }
  // Tested after the activation above, which may already have switched the layer on through
  // OnCreate.
  if (m_isActive == active) return;
  if (active && m_uiAnimation) m_uiAnimation->ResetStates();
  Canvas& canvas = *GetObject().Get<Canvas>();
  canvas.SetEnabled(active);
  canvas.SetReceivesInput(active);
  m_isActive = active;
}

// Children are visited in order up to this layer: among A, B, this and C, only A and B are
// changed. Siblings that aren't layers are passed over, and without a parent nothing happens.
void UILayer::ToggleSiblingsRaycasterUntilThisLayer(bool enable) const {
  if (!GetObject().Parent()) return;
  for (const engine::Object* sibling : GetObject().Parent()->Children()) {
    if (sibling == &GetObject()) break;
    if (sibling->Get<UILayer>()) sibling->Get<Canvas>()->SetReceivesInput(enable);
  }
}

}  // namespace sdk
