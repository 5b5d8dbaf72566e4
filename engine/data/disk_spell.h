#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

namespace engine {

/// A spell during which the disk refuses what is written to one folder, as a full or a read-only one would, so that a
/// stand-in of a device can show how the app bears it without a small file system or a change of rights. The writes
/// of `engine/data/files.h` and of the SDK's file system obey it. Any thread.
struct DiskSpell {
  enum class Kind { kFull, kReadOnly };

  /// Starts a spell, in place of any before it; nothing ends one.
  static void Begin(DiskSpell spell);

  /// The error that opening `path` to write, create, rename or delete it meets now, or 0.
  static int RefusedChange(const std::filesystem::path& path);
  /// How many of `size` bytes written to `path` now get to the disk; `error` is the error of the rest, when some are
  /// refused. A full disk takes the first `room` bytes of each write and refuses the rest.
  static std::size_t Writable(const std::filesystem::path& path, std::size_t size, int& error);

  Kind kind = Kind::kFull;
  std::filesystem::path folder;
  /// On `Clock::RealTime`, in seconds.
  double from = 0;
  double until = 0;
  /// Bytes of each write that a full disk still takes, so that a longer one is cut.
  std::size_t room = 0;
};

}  // namespace engine
