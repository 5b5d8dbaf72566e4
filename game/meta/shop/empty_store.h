#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/log.h"

namespace game {

/// A store as the meta systems see it: products are named by their ids alone.
class MetaStore {
 public:
  virtual ~MetaStore() = default;

  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool CanBuyProduct(std::string_view productId) const = 0;
  virtual bool CanBuySubscription(std::string_view productId) const = 0;
  virtual std::string ProductName(std::string_view productId) const = 0;
  virtual std::string PriceText(std::string_view productId) const = 0;
  virtual void Buy(std::string_view productId) = 0;

  engine::Event<> onInitialized;
  engine::Event<std::string> onPurchaseInitiated;
  engine::Event<std::string> onPurchaseSucceeded;
  engine::Event<std::string> onPurchaseFinished;
  engine::Event<std::string> onPurchaseFailed;
  engine::Event<std::string> onPurchaseCancelled;
};

/// For a build that sells nothing. It raises no event. Asking whether it is initialized is a programming error, which
/// is logged; the answer is no, since game code never throws.
class EmptyStore final : public MetaStore {
 public:
  void Initialize() override {}
  bool IsInitialized() const override {
    engine::Log::Error("EmptyStore::IsInitialized was asked of a store that sells nothing.");
    return false;
  }
  bool CanBuyProduct(std::string_view) const override { return false; }
  bool CanBuySubscription(std::string_view) const override { return false; }
  std::string ProductName(std::string_view) const override { return {}; }
  std::string PriceText(std::string_view) const override { return {}; }
  void Buy(std::string_view) override {}
};

}  // namespace game
