#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "engine/core/tasks/task.h"
#include "platform/desktop/device_profile.h"
#include "platform/desktop/journal.h"
#include "platform/store.h"

namespace platform::desktop {

/// A store that charges nothing and answers as the profile's "store" says. What the player owns is kept in a file of
/// its own, so it is restored after the game's save is lost. Subscriptions run out by the calendar and do not renew.
class DesktopStore final : public Store, public engine::Tracked {
 public:
  static constexpr std::string_view kFileName = "store.json";

  /// One product on sale.
  struct Listing;

  DesktopStore(const std::filesystem::path& dataFolder, const DeviceProfile& profile, Journal& journal);

  void Initialize() override;
  void Purchase(std::string_view productId) override;

 private:
  engine::Task<> Retrieve();
  engine::Task<> RunPurchase(std::string productId);
  /// Nothing when the player agrees to pay.
  engine::Task<std::optional<PurchaseError>> Ask(const Listing& listing);
  std::optional<PurchaseError> Obstacle(const Listing* listing) const;
  Product ProductOf(const Listing& listing) const;
  /// False when the receipt cannot be stored.
  bool KeepReceipt(const Listing& listing);

  std::filesystem::path file;
  const DeviceProfile& profile;
  Journal& journal;
  /// Until when each product is owned.
  std::map<std::string, engine::DateTime> receipts;
  bool isAsking = false;
};

}  // namespace platform::desktop
