#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace platform {

/// Small values that outlive the process, by key. Any thread.
///
/// Setting is cheap enough for every frame. Values reach the disk with the other files of the player's state (see
/// "platform/player_files.h") at the end of the frame in which they change, and at once on `Flush`.
/// A getter gives its fallback when the key is absent or holds another kind of value.
class Preferences {
 public:
  /// Makes a text on demand, on any thread. It must not use the preferences.
  using TextSource = std::shared_ptr<const std::function<std::string()>>;

  virtual ~Preferences() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;

  virtual void SetString(std::string_view key, std::string_view value) = 0;
  /// For a text that changes far more often than it is read or written out. Call it again after each change.
  virtual void SetLazyString(std::string_view key, TextSource source) = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  /// On the main thread, writes what has changed, with the rest of the player's state, before it returns; on another
  /// thread, it leaves that to the end of the frame. A failure is logged, and the next commit tries again.
  virtual void Flush() = 0;
  /// Leaves the write to the end of the frame, for values that are saved often: the caller does not wait for the disk.
  virtual void FlushSoon() = 0;
};

inline Preferences& GetPreferences() { return Installed<Preferences>(); }

}  // namespace platform
