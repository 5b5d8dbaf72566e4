#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
class Rectangle;
class ScrollList;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

/// Offers the two subscriptions, with a carousel of what they bring that comes to rest on one panel.
class VIPPopup final : public engine::Component {
 public:
  static void Describe(engine::Type<VIPPopup>& type);

  void Open();
  void Close();
  void SetWeeklyPrice(std::string_view price);
  void SetMonthlyPrice(std::string_view price);
  void OnClick_BuyWeekly();
  void OnClick_BuyMonthly();

  /// Marks a panel as the open one; `snapViewToPannel` also jumps to it.
  void OpenFeaturePannel(int index, bool snapViewToPannel);
  void SetNewIndexFocus(int index);

  engine::Event<int> onFeaturePannelOpen;

 private:
  void OnStart() override { OpenFeaturePannel(0, true); }
  void OnUpdate() override;

  std::vector<engine::Ref<engine::ui::Image>> dots;
  engine::Ref<engine::Sprite> dotFilled;
  engine::Ref<engine::Sprite> dotEmpty;
  /// Points from the open panel to its button.
  engine::Ref<engine::ui::Rectangle> arrow;
  engine::Ref<engine::ui::ScrollList> scrollbar;
  engine::Ref<engine::ui::Text> weeklyPrice;
  engine::Ref<engine::ui::Text> monthlyPrice;

  int IndexFocus = -1;
  float scrollBarValueLastFrame = 0;
  /// In lengths of the carousel a second.
  float scrollSpeed = 0;
};

/// Jumps to one panel of the carousel, and is lit while that one is open.
class VIPFeatureButton final : public engine::Component {
 public:
  static void Describe(engine::Type<VIPFeatureButton>& type);

  void OnClick_OpenPannel() { VIPPopup->OpenFeaturePannel(featurePannelIndex, true); }
  void SetSelectionState(int openedPannelIndex);

 private:
  void OnCreate() override;

  engine::Ref<game::VIPPopup> VIPPopup;
  int featurePannelIndex = 0;
  engine::Ref<engine::Object> backgroundUnselected;
  engine::Ref<engine::Object> backgroundSelected;
};

}  // namespace game
