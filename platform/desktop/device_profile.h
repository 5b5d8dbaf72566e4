#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/disk_spell.h"
#include "platform/endpoints.h"

namespace platform::desktop {

enum class ConsentBehaviour { kAsk, kAccept, kRefuse, kError };
enum class AdBehaviour { kShow, kComplete, kSkip, kNoFill, kFailToShow };
enum class StoreBehaviour { kAsk, kBuy, kCancel, kFail };
enum class ReviewBehaviour { kWork, kFailRequest, kFailLaunch };
enum class PermissionBehaviour { kAllow, kDeny };

/// The phone that the stand-ins pretend to be, and how its services answer. docs/platform.md describes the file.
struct DeviceProfile {
  /// `base` with the members that `json` names changed, or nothing, and one line in `error`, for an unknown member or
  /// a value that is not allowed. Endpoints change one by one.
  static std::optional<DeviceProfile> Parse(std::string_view json, std::string& error, const DeviceProfile& base);
  static std::optional<DeviceProfile> Load(const std::filesystem::path& file, std::string& error,
                                           const DeviceProfile& base);
  /// The same, from the defaults.
  static std::optional<DeviceProfile> Parse(std::string_view json, std::string& error);
  static std::optional<DeviceProfile> Load(const std::filesystem::path& file, std::string& error);

  /// True in the European Economic Area, the United Kingdom and Switzerland.
  bool RegionRequiresConsent() const;

  std::string region = "US";
  std::string model = "Desktop";
  bool online = true;
  bool trackingEnabled = true;
  bool developmentBuild = false;
  ConsentBehaviour consent = ConsentBehaviour::kAsk;
  /// Seconds until the consent platform answers an update.
  double consentDelay = 0.1;
  AdBehaviour ads = AdBehaviour::kShow;
  /// Half of the shortest screen canvas: a taller banner would leave no room for the game.
  static constexpr float kTallestBanner = 1050;

  /// The test banner's height, in canvas units (the ad services' density-independent units), above 0 and up to
  /// `kTallestBanner`.
  float bannerHeight = 170;
  StoreBehaviour store = StoreBehaviour::kAsk;
  ReviewBehaviour review = ReviewBehaviour::kWork;
  PermissionBehaviour notifications = PermissionBehaviour::kAllow;
  /// Whether the attribution and analytics vendors start.
  bool vendorsAvailable = true;
  Endpoints endpoints{};
  bool journal = false;

  /// A while in which the disk of the data folder is full or read-only, or one file operation that fails.
  struct DiskFault {
    /// Nothing when one operation fails.
    std::optional<engine::DiskSpell::Kind> kind = engine::DiskSpell::Kind::kFull;
    /// The number of the operation that fails, 1 being the first since the start, and what the app does then.
    std::uint64_t operation = 0;
    engine::DiskSpell::AfterFault then = engine::DiskSpell::AfterFault::kDie;
    /// Seconds from the start until it begins, and its length.
    double after = 0;
    double seconds = 0;
    /// Bytes of each write that a full disk still takes, so that a longer one is cut.
    std::size_t room = 0;
  };
  std::optional<DiskFault> disk{};
};

}  // namespace platform::desktop
