#include "platform/desktop/desktop_platform.h"

#include "engine/core/clock.h"
#include "engine/data/files.h"
#include "platform/desktop/ads/desktop_ad_mediation.h"
#include "platform/desktop/ads/desktop_ad_quality.h"
#include "platform/desktop/ads/desktop_header_bidding.h"
#include "platform/desktop/desktop_browser.h"
#include "platform/desktop/desktop_consent.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_identity.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_review.h"
#include "platform/desktop/desktop_store.h"
#include "platform/desktop/desktop_vendors.h"
#include "platform/desktop/file_preferences.h"

namespace platform::desktop {
namespace {

/// The data folder, which the file calls keep within from now on. A fault of one operation is set first, so that it
/// can strike the completion of a commit that a kill cut short too.
std::filesystem::path KeptWithin(const std::filesystem::path& folder, const DeviceProfile& profile) {
  if (const std::optional<DeviceProfile::DiskFault>& fault = profile.disk; fault && fault->operation > 0) {
    engine::DiskSpell::FailOperation(fault->operation, fault->then);
  }
  // Made absolute so that a later change of the working directory cannot move it.
  std::filesystem::path absolute = std::filesystem::absolute(folder);
  engine::KeepWithinDataFolder(absolute);
  return absolute;
}

}  // namespace

// Members are initialized in the order the class declares them. `dataFolder` comes first, so the
// folder is confined before the journal and the player's files use it, and `deviceProfile` is read
// before `profile` takes it by move.
DesktopPlatform::DesktopPlatform(const std::filesystem::path& folder, DeviceProfile deviceProfile,
                                 std::string browserProgram)
    : dataFolder(KeptWithin(folder, deviceProfile)),
      profile(std::move(deviceProfile)),
      journal(profile.journal ? std::optional(dataFolder / Journal::kFileName) : std::nullopt),
      playerFiles(dataFolder),
      playerFilesInstallation(playerFiles),
      endpoints(profile.endpoints) {
  if (const std::optional<DeviceProfile::DiskFault>& fault = profile.disk; fault && fault->kind) {
    // Read once, so that both ends share a base: at 100, with `after` 5 and `seconds` 10, the
    // spell runs from 105 to 115.
    const double now = engine::Clock::RealTime();
    engine::DiskSpell::Begin({.kind = *fault->kind,
                              .folder = dataFolder,
                              .from = now + fault->after,
                              .until = now + fault->after + fault->seconds,
                              .room = fault->room});
  }
  Install<Device, DesktopDevice>(dataFolder, profile);
  Install<Preferences, FilePreferences>(dataFolder / "preferences.json", playerFiles);
  // `owned` keeps the network alive; this pointer only lets `SetOnline` reach it.
  network = &Install<Network, DesktopNetwork>(profile.online);
  Install<AdvertisingIdClient, DesktopAdvertisingIdClient>(profile, journal);
  Install<AppSetIdClient, DesktopAppSetIdClient>(journal);
  Install<ConsentPlatform, DesktopConsent>(profile, journal);
  Install<Notifications, DesktopNotifications>(dataFolder, profile, journal);
  Install<Review, DesktopReview>(profile, journal);
  Install<Store, DesktopStore>(dataFolder, profile, journal);
  // Ad quality is given the mediation itself, so the mediation has to be made before it and
  // destroyed after it.
  AdMediation& mediation = Install<AdMediation, DesktopAdMediation>(profile, journal);
  Install<AdQuality, DesktopAdQuality>(mediation, journal);
  Install<HeaderBidding, DesktopHeaderBidding>(journal);
  Install<AttributionSdk, DesktopAttribution>(profile, journal);
  Install<FirebaseSdk, DesktopFirebase>(profile, journal);
  Install<FacebookSdk, DesktopFacebook>(profile, journal);
  Install<Haptics, DesktopHaptics>(journal);
  Install<Browser, DesktopBrowser>(std::move(browserProgram), journal);
}

// Last first, since a stand-in may use those before it.
DesktopPlatform::~DesktopPlatform() {
  while (!owned.empty()) owned.pop_back();
}

// Reaches the network that the constructor made, even if a later `Install` has put another in its
// place.
void DesktopPlatform::SetOnline(bool online) { network->SetOnline(online); }

}  // namespace platform::desktop
