#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/ref.h"
#include "platform/preferences.h"

namespace platform::desktop {

/// Preferences in one flat JSON object of texts and numbers. Make it on the main thread.
/// A member that is no text or number, or out of the range of its kind, is left out with a warning. A file that
/// cannot be read whole is moved aside, with ".damaged" after its name (and a number when that is taken), and the
/// members before the damage are kept.
class FilePreferences final : public Preferences, public engine::Tracked {
 public:
  /// The longest that a change stays in memory alone.
  static constexpr double kFlushSeconds = 30;

  explicit FilePreferences(std::filesystem::path file);
  ~FilePreferences() override;

  bool HasKey(std::string_view key) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  int GetInt(std::string_view key, int fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0) const override;

  void SetString(std::string_view key, std::string_view value) override;
  void SetLazyString(std::string_view key, TextSource source) override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Flush() override;
  void FlushSoon() override;

 private:
  /// Shared with the background flush.
  class Store;
  std::shared_ptr<Store> store;
};

}  // namespace platform::desktop
