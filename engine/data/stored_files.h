#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace engine {

/// The files of one folder that hold the player's state and change together, such as the save and the preferences.
///
/// What changed reaches the disk as one commit of every file whose bytes differ from its last commit, so that a kill
/// at any moment leaves, for the next start, all of them as they were before a commit or all as they are after it. A
/// commit of several files first writes a journal that holds each file's new bytes, then replaces the files, then
/// removes the journal; a start that finds a whole journal replaces the files from it again.
///
/// The owner asks for a commit once a frame, on the main thread, and the disk work runs on the pool, one commit at a
/// time: changes that come while one is being written wait for the next frame. A pause, a focus loss and the quit
/// commit at once and wait (`Application::OnPersist`). Make, add, remove and commit on the main thread; `Changed` on
/// any.
class StoredFiles {
 public:
  /// The longest that a change waits for its commit unless it asks for one this frame.
  static constexpr double kPatienceSeconds = 1;
  /// The journal's name in the folder.
  static constexpr std::string_view kJournalName = "pending-commit";

  /// Makes a file's bytes as they are now, on the main thread; nothing when they cannot be made, which leaves the
  /// file as it is.
  using Snapshot = std::function<std::optional<std::string>()>;

  /// Completes a commit that a kill interrupted, so make it before anything reads the folder's files.
  explicit StoredFiles(std::filesystem::path folder);
  StoredFiles(const StoredFiles&) = delete;
  /// Commits what is pending, and waits for the disk.
  ~StoredFiles();

  /// A file of the folder, by its plain name.
  void Add(std::string name, Snapshot snapshot);
  /// Commits what is pending, and forgets the file.
  void Remove(std::string_view name);

  /// Any thread: a file has changed. The commit at the end of this frame takes it when `thisFrame` says that the
  /// player is about to see it, such as a grant or a spend; otherwise one within `kPatienceSeconds` does, so that a
  /// value that changes every frame costs one commit a while. A commit looks at every file, so that the files that it
  /// writes agree with each other.
  void Changed(bool thisFrame = false);
  /// Once a frame: when a commit is due and none is being written, snapshots every file and hands those that differ
  /// to the pool. Allocates nothing when no commit is due.
  void CommitChanges();
  /// Commits every file whose bytes differ from its last commit, whether or not a change was announced, and waits
  /// until every commit is on the disk, writing on this thread if need be. Returns whether all was written; a failure
  /// is logged, and the files that it left out are written again next time.
  bool CommitAndWait();

 private:
  struct State;
  std::shared_ptr<State> state;
  Tracked owner;
};

/// Replaces one file of such a folder that is written on its own, as `ReplaceFile` does. Whatever takes the place of
/// the file or of its temporary and is not a plain file (a folder, a link) came from outside the game, and would fail
/// every write: it is set aside first, as a file that cannot be read is, with one warning that names it. Every commit
/// of `StoredFiles`, and the completion of one that was cut short, write their files so. On failure, `why` names what
/// could not be written or moved, and says why.
[[nodiscard]] bool ReplaceStoredFile(const std::filesystem::path& path, std::string_view bytes,
                                     std::string* why = nullptr);

}  // namespace engine
