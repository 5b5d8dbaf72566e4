#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Every call that the game makes on the disk goes through these, so that a full or read-only disk (`DiskSpell`)
// reaches every writer, and so that nothing in the data folder leads a call out of it.
//
// Below the data folder (`KeepWithinDataFolder`) no call follows a symbolic link, whether it stands in the place of a
// file or of a folder: such a link came from outside the game, and would lead a read, a write, a listing or a deletion
// to files that are not the game's. A read of one fails as that of any other thing that is no plain file does, with
// "Operation not supported"; a listing passes over it. Elsewhere paths are used as they stand.

namespace engine {

/// The largest file that `ReadFile` reads: far more than any file that the game writes grows to, and still little for a
/// phone's memory.
inline constexpr std::size_t kMostFileBytes = std::size_t{64} << 20;

/// The name that `ReplaceFile` writes before it renames, "<path>.tmp".
std::filesystem::path TemporaryOf(const std::filesystem::path& path);

/// The folder that holds what the game keeps. Set it before anything reads or writes there; any thread may read it.
void KeepWithinDataFolder(const std::filesystem::path& folder);

/// The bytes of a plain file of at most `kMostFileBytes`. Nothing if it cannot be read; `error` then says why. A pipe
/// or a device, which would never end or never begin, is not read, nor is a larger file, which the game did not write.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code* error = nullptr);

/// How far `ReplaceFile` takes the new bytes before they replace the old ones.
enum class Durability {
  /// To the disk, so that the file is whole after a power cut too: the player's own files.
  kDisk,
  /// To the system, which keeps them when the process dies: the rename alone keeps the file whole then. For what can
  /// be made again, and for what a journal that went to the disk first holds already.
  kSystem,
};

/// Writes "<path>.tmp", always a new file (what stood under that name goes first), flushes it as far as `durability`
/// says and renames it over `path`, so that the file holds the old bytes or the new ones whenever the process dies.
/// Creates missing folders. Two threads must not replace one file at once.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                               std::error_code* error = nullptr, Durability durability = Durability::kDisk);

/// Adds to the end of a file, creating it and its folders if need be.
[[nodiscard]] bool AppendToFile(const std::filesystem::path& path, std::string_view bytes,
                                std::error_code* error = nullptr);

/// Creates `folder` and those above it that are missing. A link or a file that stands below the data folder where a
/// folder must be came from outside the game and would fail every write there: it is set aside, as `SetAside` does,
/// with a warning that names it.
[[nodiscard]] bool CreateFolders(const std::filesystem::path& folder, std::error_code* error = nullptr);

/// Removes a file, or a link itself. A missing one fails with "No such file or directory".
[[nodiscard]] bool RemoveFile(const std::filesystem::path& path, std::error_code* error = nullptr);

/// Gives a file a new name, in one step, replacing a file that had it.
[[nodiscard]] bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to,
                              std::error_code* error = nullptr);

/// Whether a plain file stands at `path`.
bool IsPlainFile(const std::filesystem::path& path);
/// Whether a folder stands at `path`.
bool IsFolder(const std::filesystem::path& path);
/// Whether something that is not a plain file (a folder, a link, a device) stands at `path`.
bool IsNoPlainFile(const std::filesystem::path& path);

struct ListedFile {
  std::filesystem::path path;
  std::uintmax_t size = 0;
};

/// The plain files of `folder`, and of the folders below it with `deep`, sorted by the text of their paths. Empty for a
/// folder that is missing, or that cannot be reached without a link below the data folder.
std::vector<ListedFile> ListFiles(const std::filesystem::path& folder, bool deep = false);

/// Removes the temporaries that writes cut short by the end of the process left (files whose names end in `ending`,
/// as those of `ReplaceFile` do) in `folder` and below it, which must hold the game's files alone. Call it before
/// anything writes there. The number removed.
int RemoveStrayTemporaries(const std::filesystem::path& folder, std::string_view ending = ".tmp");

/// Moves a file that cannot be read to "<path>.unreadable-N", the first such name that is free, so that nothing writes
/// over it and a version that can read it still finds it. The new path, or nothing when the file cannot be moved (or
/// a hundred are kept already); `error` then says why.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path, std::error_code* error = nullptr);

/// As `SetAside`, but a plain file also stays where it is (the new name is a second link to it) until a write replaces
/// it: a process that dies before that write leaves the file in its place, rather than none, and the next start keeps
/// it under the name that it has already. Only for a file that is written by replacing it, never in place.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path, std::error_code* error = nullptr);

/// Gives `file` the free name `aside` as `KeepAside` does: a plain file is linked, anything else moved.
bool KeepUnder(const std::filesystem::path& file, const std::filesystem::path& aside, std::error_code* error = nullptr);

/// Whether the two names lead to one file, links not followed.
bool IsSameFile(const std::filesystem::path& one, const std::filesystem::path& other);

/// A file held open for writing, for one that grows a line at a time. One thread at a time.
class WritableFile {
 public:
  enum class Mode {
    kKeep,    ///< Writes from the start, over what the file holds.
    kAppend,  ///< Writes at the end.
  };

  /// Opens or creates the file, and its folders if need be; `error` says why when it cannot.
  WritableFile(const std::filesystem::path& path, Mode mode, std::error_code* error = nullptr);
  WritableFile(WritableFile&& other) noexcept;
  WritableFile(const WritableFile&) = delete;
  WritableFile& operator=(const WritableFile&) = delete;
  ~WritableFile();

  bool IsOpen() const { return descriptor >= 0; }
  const std::filesystem::path& Path() const { return path; }

  /// Hands the bytes to the system, so that they survive the process. False when some were refused; those before
  /// them may have been written.
  [[nodiscard]] bool Write(std::string_view bytes, std::error_code* error = nullptr);
  /// Waits until what was written is on the disk.
  [[nodiscard]] bool Sync(std::error_code* error = nullptr);
  /// Empties the file.
  [[nodiscard]] bool Empty(std::error_code* error = nullptr);
  /// Keeps other writers that ask for it out, without waiting; false while one holds it.
  [[nodiscard]] bool Lock(std::error_code* error = nullptr);
  /// Its size in bytes, or nothing.
  std::optional<std::int64_t> Length() const;

 private:
  std::filesystem::path path;
  int descriptor = -1;
};

}  // namespace engine
