#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace game {

/// A popup that offers one product, and reports where it was opened and for how long.
class ProductPopup : public engine::Component {
 public:
  static void Describe(engine::Type<ProductPopup>& type);

  void SetPrice(std::string_view price);
  void OnClick_Buy();

 protected:
  /// `name` is the popup's in design events.
  ProductPopup(std::string_view sku, std::string_view name) : sku(sku), name(name) {}

  void Show(std::string_view placement);
  void ReportDismissal() const;

 private:
  std::string_view sku;
  std::string_view name;
  engine::Ref<engine::ui::Text> textPrice;

  std::string placement;
  engine::DateTime openedMenuDateTime;
};

/// Holds the game paused while it is open.
class RemoveAdPopup final : public ProductPopup {
 public:
  RemoveAdPopup();
  static void Describe(engine::Type<RemoveAdPopup>& type);

  void Open(std::string_view placement);
  void Close();
  void OnClick_Close();
};

/// Takes the place of the menu, in front of the pack's 3D stage.
class StarterPackPopup final : public ProductPopup {
 public:
  StarterPackPopup();
  static void Describe(engine::Type<StarterPackPopup>& type);

  void Open(std::string_view placement);
  void Close();
  void OnClick_Close();
};

}  // namespace game
