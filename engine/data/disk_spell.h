#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The seam through which every file call of the app passes, so that a stand-in of a device can show how the app bears
/// a bad disk without a small file system or a change of rights, and so that what the app costs the disk can be
/// counted. The writes of `engine/data/files.h` and of the SDK's file system obey it. Any thread.
///
/// A spell makes the disk of one folder refuse what is written to it for a while, as a full or a read-only one would.
/// A fault fails one operation, counted from the start of the app, as a disk that breaks down at that moment would:
/// the app then goes on, or dies as a kill would end it, so that a walk over every operation of a session can show
/// that no moment of it loses what was committed.
struct DiskSpell {
  enum class Kind { kFull, kReadOnly };

  /// What the app does once the operation that a fault fails has failed.
  enum class AfterFault {
    /// Goes on, with the failure in hand.
    kGoOn,
    /// Dies at its next file operation, on whatever thread, before it takes effect: the disk holds what the failed
    /// one left, as after a kill that struck just then.
    kDie,
  };

  /// The file operations of a file, a folder or the whole app.
  struct Counts {
    /// Every call: opening to write, creating, renaming, removing, writing and syncing.
    std::uint64_t operations = 0;
    std::uint64_t writes = 0;
    /// Bytes that the writes put out.
    std::uint64_t bytes = 0;
    std::uint64_t syncs = 0;

    Counts& operator+=(const Counts& other);
  };

  /// Starts a spell, in place of any before it; nothing ends one.
  static void Begin(DiskSpell spell);
  /// Fails the operation numbered `number`, 1 being the first since the app began (`Counted().operations` is the
  /// number of the last), in place of any fault before it. A write then puts out half of its bytes, as one that a
  /// failing disk cut would; every other operation does nothing. Both fail with "Input/output error".
  static void FailOperation(std::uint64_t number, AfterFault after);

  /// Each is one operation. The error that opening `path` to write, create, rename or delete it meets now, or 0.
  static int RefusedChange(const std::filesystem::path& path);
  /// How many of `size` bytes written to `path` now get to the disk; `error` is the error of the rest, when some are
  /// refused. A full disk takes the first `room` bytes of each write and refuses the rest.
  static std::size_t Writable(const std::filesystem::path& path, std::size_t size, int& error);
  /// The same, for the bytes themselves, which the observer sees.
  static std::size_t Writable(const std::filesystem::path& path, std::string_view bytes, int& error);
  /// The error that flushing `path` to the disk meets now, or 0.
  static int RefusedSync(const std::filesystem::path& path);

  /// What the app has done to the files within `within` (a file or a folder; everywhere when empty) since it began.
  static Counts Counted(const std::filesystem::path& within = {});
  /// The same, file by file, by absolute path.
  static std::vector<std::pair<std::filesystem::path, Counts>> CountedByFile(const std::filesystem::path& within = {});

  /// Sees each write's file and the bytes that it asks to put out, on the writing thread. Replaces any observer
  /// before it; an empty one ends it. For a measure that must know what was written, not only how much.
  using Observer = std::function<void(const std::filesystem::path& file, std::string_view bytes)>;
  static void Observe(Observer observer);

  Kind kind = Kind::kFull;
  std::filesystem::path folder;
  /// On `Clock::RealTime`, in seconds.
  double from = 0;
  double until = 0;
  /// Bytes of each write that a full disk still takes, so that a longer one is cut.
  std::size_t room = 0;
};

}  // namespace engine
