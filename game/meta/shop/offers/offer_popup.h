#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace game {

/// A popup that sells one product, and tells analytics where and for how long it was seen.
class OfferPopup : public engine::Component {
 public:
  static void Describe(engine::Type<OfferPopup>& type);

  void Open(std::string_view newPlacement);
  /// Does nothing unless it is open.
  void Close();
  void SetPrice(std::string_view priceString);
  void OnClick_Buy();
  void OnClick_Close();

 protected:
  OfferPopup(std::string_view menuName, std::string_view sku) : menuName(menuName), sku(sku) {}

 private:
  virtual void OnOpened() = 0;
  virtual void OnClosed() = 0;
  /// What the close button does.
  virtual void Dismiss() { Close(); }

  engine::Ref<engine::ui::Text> price;

  std::string_view menuName;
  std::string_view sku;
  std::string placement;
  engine::Instant openedMenuDateTime;
};

/// Offers to remove the ads. The game waits while it is open.
class RemoveAdPopup final : public OfferPopup {
 public:
  RemoveAdPopup();

 private:
  void OnOpened() override;
  void OnClosed() override;
  void Dismiss() override;
};

/// Offers the starter pack in place of the menu, in front of its 3D stage.
class StarterPackPopup final : public OfferPopup {
 public:
  StarterPackPopup();

 private:
  void OnOpened() override;
  void OnClosed() override;
};

}  // namespace game
