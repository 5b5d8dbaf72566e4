#pragma once

#include "engine/core/global.h"

#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace sdk {

/// An id of all zeros means that there is none.
inline constexpr char kEmptyId[] = "00000000-0000-0000-0000-000000000000";

/// The ids by which the SDK knows the user and the install. Any thread may read; the rest is for the main thread.
class Identifiers {
 public:
  /// The advertising id, else the app-set id, else `PelkoGamesId`. It answers from what is known so far.
  static std::string GetUserId();
  /// The SDK's own id for the user; the empty id until `Initialize`.
  static std::string PelkoGamesId();
  static std::string DeviceId();
  static std::string InstallId();
  /// Whether the install id was made in this launch.
  static bool IsFreshInstall();

  /// The advertising id. It reads as the empty id unless the privacy policy allows identifying the user.
  static std::string Gaid();
  /// The app-set id.
  static std::string Asid();
  /// The ids of iOS, for which there is no client yet: always the empty id.
  static std::string Idfa() { return kEmptyId; }
  static std::string Idfv() { return kEmptyId; }

  /// Called by the boot after the privacy flow. From then on the ids follow the privacy policy.
  static void Initialize();
  static bool Initialized();

  /// Stores the id; with `overridePlatformIds` it is reported in place of the device's ids.
  static void SetPelkoGamesId(std::string_view customId, bool overridePlatformIds = false);
  /// The next launch makes new ids.
  static void ClearPersistentData();

  /// `GetUserId` has a new answer.
  struct UserIdChangedTag;
  static inline engine::GlobalEvent<engine::Event<>, UserIdChangedTag> UserIdChanged;
};

}  // namespace sdk
