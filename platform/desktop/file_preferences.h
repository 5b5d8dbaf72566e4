#pragma once

#include <filesystem>
#include <memory>

#include "engine/data/stored_files.h"
#include "platform/preferences.h"

namespace platform::desktop {

/// Preferences in one flat JSON object of texts and numbers, in a file of `files`, which commits them together with
/// the other files of the player's state. Make it on the main thread.
/// A member that is no text or number, or out of the range of its kind, or whose name or text has bytes that are not
/// UTF-8, is left out with a warning. A file that cannot be read whole, or that had such bytes, is moved aside, with
/// ".damaged" after its name (and a number when that is taken), and the members before the damage are kept: after
/// bytes that are not UTF-8, all the others. Each start that reads the file whole keeps a copy of it (`CopyOf`), and
/// the members that a damaged or missing file lacks come from that copy, so that no id is made anew while it holds
/// one.
/// A getter asked for a key of another kind warns once for that key, and gives its fallback.
///
/// A change reaches the disk with the commit at the end of the frame. `Flush` on the main thread commits at once and
/// waits; on another thread, it leaves the change to the end of the frame.
class FilePreferences final : public Preferences {
 public:
  /// `file` is in the folder of `files`, which outlives this.
  FilePreferences(std::filesystem::path file, engine::StoredFiles& files);
  ~FilePreferences() override;

  /// The last good copy of `file`, beside it.
  static std::filesystem::path CopyOf(const std::filesystem::path& file);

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
  class Store;
  std::unique_ptr<Store> store;
  engine::StoredFiles& files;
};

}  // namespace platform::desktop
