#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "platform/services.h"

namespace platform {

struct Product {
  std::string id;
  /// The price as the player's store writes it, with its currency.
  std::string priceString;
  float price = 0;
  /// The player owns the product, or its subscription is running. For a consumable, only in the notice of its purchase.
  bool PurchaseActive = false;
};

enum class PurchaseError { kCancelled, kUnavailable, kAlreadyOwned, kDeclined };

/// The in-app purchase service. Main thread: every event is raised there, never inside the call that caused it, and
/// also while the game is paused.
class Store {
 public:
  virtual ~Store() = default;

  /// Connects; `onProductsRetrieved` follows with everything that is on sale.
  virtual void Initialize() = 0;
  /// Exactly one of `onPurchaseSucceeded` and `onPurchaseFailed` follows, between the other two purchase events.
  /// One purchase runs at a time: another is `kUnavailable` meanwhile.
  virtual void Purchase(std::string_view productId) = 0;

  engine::Event<std::vector<Product>> onProductsRetrieved;
  engine::Event<Product> onPurchaseInitiated;
  /// A consumable is delivered by this event alone, so its goods must be stored before the handler returns.
  engine::Event<Product> onPurchaseSucceeded;
  engine::Event<PurchaseError, Product> onPurchaseFailed;
  engine::Event<Product> onPurchaseFinished;
};

inline Store& GetStore() { return Installed<Store>(); }

}  // namespace platform
