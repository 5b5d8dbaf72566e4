#include "engine/data/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/data/disk_spell.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporarySuffix = ".tmp";

struct DataFolderState {
  std::mutex mutex;
  fs::path folder;
};

fs::path DataFolder() {
  // Tools that use files without an app keep no data folder.
  if (!GlobalScope::Exists()) return {};
  DataFolderState& state = Global<DataFolderState>();
  const std::lock_guard lock(state.mutex);
  return state.folder;
}

bool Fail(int reason) {
  errno = reason;
  return false;
}

bool Report(bool succeeded, std::error_code* error) {
  if (error) *error = succeeded ? std::error_code() : std::error_code(errno, std::generic_category());
  return succeeded;
}

/// A link met where no link is followed is refused as anything else that is no plain file is.
int Reason(int error) { return error == ELOOP ? ENOTSUP : error; }

/// Fails with the error that the disk spell gives a change of `path` now, if any.
bool Allowed(const fs::path& path) {
  const int refusal = DiskSpell::RefusedChange(path);
  return refusal == 0 || Fail(refusal);
}

/// `path` below `folder`, without a trailing separator; empty when it is not below it.
fs::path Below(const fs::path& folder, const fs::path& path) {
  if (folder.empty()) return {};
  std::error_code ignored;
  fs::path relative = fs::absolute(path, ignored).lexically_normal().lexically_relative(folder);
  if (!relative.empty() && relative.filename().empty()) relative = relative.parent_path();
  if (relative.empty() || relative == "." || *relative.begin() == "..") return {};
  return relative;
}

/// Where a call on a path acts: the folder that holds its last name, reached from the data folder without following
/// a link, and that name. Outside the data folder, the path as it stands.
class Place {
 public:
  explicit Place(const fs::path& path) {
    const fs::path folder = DataFolder();
    const fs::path relative = Below(folder, path);
    if (relative.empty()) {
      name = path;
      return;
    }
    within = true;
    descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (auto part = relative.begin(); descriptor >= 0 && std::next(part) != relative.end(); ++part) {
      const int next = ::openat(descriptor, part->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      const int reason = errno;
      ::close(descriptor);
      descriptor = next;
      errno = reason;
    }
    if (descriptor < 0) failure = Reason(errno);
    name = relative.filename();
  }
  Place(const Place&) = delete;
  ~Place() {
    if (descriptor >= 0) ::close(descriptor);
  }

  /// Whether the folder was reached; `errno` says why not.
  bool Reached() const { return failure == 0 || Fail(failure); }
  int Folder() const { return within ? descriptor : AT_FDCWD; }
  const char* Name() const { return name.c_str(); }
  /// For `open`: no link is followed below the data folder.
  int NoFollow() const { return within ? O_NOFOLLOW : 0; }
  /// For `fstatat`.
  int StatFlags() const { return within ? AT_SYMLINK_NOFOLLOW : 0; }

 private:
  fs::path name;
  bool within = false;
  int descriptor = -1;
  int failure = 0;
};

/// What stands at `path`, links not followed; nothing when nothing does.
std::optional<struct stat> Status(const fs::path& path) {
  const Place place(path);
  struct stat status {};
  if (!place.Reached() || ::fstatat(place.Folder(), place.Name(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    return std::nullopt;
  }
  return status;
}

/// As `Status`, but a link is followed outside the data folder.
std::optional<struct stat> StatusFollowed(const fs::path& path) {
  const Place place(path);
  struct stat status {};
  if (!place.Reached() || ::fstatat(place.Folder(), place.Name(), &status, place.StatFlags()) != 0) {
    return std::nullopt;
  }
  return status;
}

int OpenAt(const Place& place, int flags) {
  if (!place.Reached()) return -1;
  const int descriptor = ::openat(place.Folder(), place.Name(), flags | place.NoFollow() | O_CLOEXEC, 0666);
  if (descriptor < 0) errno = Reason(errno);
  return descriptor;
}

/// An open file. Every operation leaves the reason of its failure in `errno`.
class File {
 public:
  File(const fs::path& path, int descriptor) : path(path), descriptor(descriptor) {}
  File(const File&) = delete;
  ~File() {
    if (IsOpen()) ::close(descriptor);
  }

  bool IsOpen() const { return descriptor >= 0; }
  bool Flush() const {
    if (const int refusal = DiskSpell::RefusedSync(path)) return Fail(refusal);
    return ::fsync(descriptor) == 0;
  }

  /// The whole of a plain file of at most `most` bytes.
  bool ReadAll(std::string& bytes, std::size_t most) const {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return false;
    if (!S_ISREG(status.st_mode)) return Fail(S_ISDIR(status.st_mode) ? EISDIR : ENOTSUP);
    if (static_cast<std::uintmax_t>(status.st_size) > most) return Fail(EFBIG);
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[16 * 1024];
    while (const ssize_t count = ::read(descriptor, buffer, sizeof buffer)) {
      if (count < 0 && errno != EINTR) return false;
      if (count <= 0) continue;
      // It grew as it was read.
      if (bytes.size() + static_cast<std::size_t>(count) > most) return Fail(EFBIG);
      bytes.append(buffer, count);
    }
    return true;
  }

  bool WriteAll(std::string_view bytes) const {
    int refusal = 0;
    const std::size_t writable = DiskSpell::Writable(path, bytes, refusal);
    const bool refused = writable < bytes.size();
    bytes = bytes.substr(0, writable);
    while (!bytes.empty()) {
      const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.remove_prefix(count);
    }
    return !refused || Fail(refusal);
  }

  int Release() { return std::exchange(descriptor, -1); }

 private:
  fs::path path;
  int descriptor;
};

bool CreateFolder(const fs::path& folder, int parent, const char* name);

/// Opens the folder `name` of `parent` as a folder, making it if need be; -1 with `errno` when it cannot.
int OpenFolder(const fs::path& folder, int parent, const char* name) {
  const int descriptor = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor >= 0 || !CreateFolder(folder, parent, name)) return descriptor;
  return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

/// Makes the folder `name` of `parent`, first setting aside what stands there and is no folder.
bool CreateFolder(const fs::path& folder, int parent, const char* name) {
  struct stat status {};
  if (::fstatat(parent, name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISDIR(status.st_mode)) return true;
    std::error_code error;
    const std::optional<fs::path> aside = SetAside(folder, &error);
    if (!aside) {
      Log::Error("{} is no folder, nor can it be kept aside: {}", folder.string(), error.message());
      return Fail(error.value());
    }
    Log::Warning("{} is no folder: it is kept as {}", folder.string(), aside->filename().string());
  }
  if (!Allowed(folder)) return false;
  return ::mkdirat(parent, name, 0777) == 0 || errno == EEXIST;
}

void ListInto(int folder, const fs::path& path, bool deep, std::vector<ListedFile>& files) {
  // The stream owns the descriptor.
  DIR* const stream = ::fdopendir(folder);
  if (!stream) {
    ::close(folder);
    return;
  }
  while (const dirent* entry = ::readdir(stream)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat status {};
    if (::fstatat(::dirfd(stream), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(status.st_mode)) {
      files.push_back({path / name, static_cast<std::uintmax_t>(status.st_size)});
    } else if (deep && S_ISDIR(status.st_mode)) {
      const int inner = ::openat(::dirfd(stream), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (inner >= 0) ListInto(inner, path / name, deep, files);
    }
  }
  ::closedir(stream);
}

}  // namespace

fs::path TemporaryOf(const fs::path& path) { return path.native() + std::string(kTemporarySuffix); }

void KeepWithinDataFolder(const fs::path& folder) {
  DataFolderState& state = Global<DataFolderState>();
  std::error_code ignored;
  fs::path normal = fs::absolute(folder, ignored).lexically_normal();
  if (normal.has_relative_path() && normal.filename().empty()) normal = normal.parent_path();
  const std::lock_guard lock(state.mutex);
  state.folder = std::move(normal);
}

std::optional<std::string> ReadFile(const fs::path& path, std::error_code* error) {
  // A pipe opens without waiting for a writer, so that it can be refused.
  const Place place(path);
  const File file(path, OpenAt(place, O_RDONLY | O_NONBLOCK));
  std::string bytes;
  if (!Report(file.IsOpen() && file.ReadAll(bytes, kMostFileBytes), error)) return std::nullopt;
  return bytes;
}

bool CreateFolders(const fs::path& folder, std::error_code* error) {
  if (folder.empty() || IsFolder(folder)) return Report(true, error);
  const fs::path dataFolder = DataFolder();
  const fs::path relative = Below(dataFolder, folder);
  if (relative.empty()) {
    if (!Allowed(folder)) return Report(false, error);
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (error) *error = failure;
    return !failure;
  }
  if (!CreateFolders(dataFolder, error)) return false;
  int descriptor = ::open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  fs::path reached = dataFolder;
  for (auto part = relative.begin(); descriptor >= 0 && part != relative.end(); ++part) {
    reached /= *part;
    const int next = OpenFolder(reached, descriptor, part->c_str());
    const int reason = errno;
    ::close(descriptor);
    descriptor = next;
    errno = reason;
  }
  if (descriptor < 0) return Report(false, error);
  ::close(descriptor);
  return Report(true, error);
}

bool ReplaceFile(const fs::path& path, std::string_view bytes, std::error_code* error, Durability durability) {
  if (!CreateFolders(path.parent_path(), error)) return false;
  const fs::path temporary = TemporaryOf(path);
  std::error_code ignored;
  // Made anew, so that no write goes through what stood under its name: a link, or a file that another holds open.
  if (Status(temporary)) (void)RemoveFile(temporary, &ignored);
  if (!Allowed(temporary)) return Report(false, error);
  const Place place(temporary);
  const File file(temporary, OpenAt(place, O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK));
  const bool written = file.IsOpen() && file.WriteAll(bytes) && (durability == Durability::kSystem || file.Flush());
  if (Report(written && RenameFile(temporary, path), error)) return true;
  if (file.IsOpen()) (void)RemoveFile(temporary, &ignored);
  return false;
}

bool AppendToFile(const fs::path& path, std::string_view bytes, std::error_code* error) {
  WritableFile file(path, WritableFile::Mode::kAppend, error);
  return file.IsOpen() && file.Write(bytes, error);
}

bool RemoveFile(const fs::path& path, std::error_code* error) {
  if (!Allowed(path)) return Report(false, error);
  const Place place(path);
  return Report(place.Reached() && ::unlinkat(place.Folder(), place.Name(), 0) == 0, error);
}

bool RenameFile(const fs::path& from, const fs::path& to, std::error_code* error) {
  // One call, within one folder but for a move between two.
  if (!Allowed(to) || (from.parent_path() != to.parent_path() && !Allowed(from))) return Report(false, error);
  const Place source(from);
  const Place target(to);
  return Report(source.Reached() && target.Reached() &&
                    ::renameat(source.Folder(), source.Name(), target.Folder(), target.Name()) == 0,
                error);
}

bool IsPlainFile(const fs::path& path) {
  const std::optional<struct stat> status = StatusFollowed(path);
  return status && S_ISREG(status->st_mode);
}

bool IsFolder(const fs::path& path) {
  const std::optional<struct stat> status = StatusFollowed(path);
  return status && S_ISDIR(status->st_mode);
}

bool IsNoPlainFile(const fs::path& path) {
  const std::optional<struct stat> status = Status(path);
  return status && !S_ISREG(status->st_mode);
}

bool IsSameFile(const fs::path& one, const fs::path& other) {
  const std::optional<struct stat> first = Status(one);
  const std::optional<struct stat> second = Status(other);
  return first && second && first->st_dev == second->st_dev && first->st_ino == second->st_ino;
}

std::vector<ListedFile> ListFiles(const fs::path& folder, bool deep) {
  std::vector<ListedFile> files;
  const Place place(folder);
  const int descriptor = OpenAt(place, O_RDONLY | O_DIRECTORY);
  if (descriptor >= 0) ListInto(descriptor, folder, deep, files);
  std::ranges::sort(files, {}, [](const ListedFile& file) -> const std::string& { return file.path.native(); });
  return files;
}

int RemoveStrayTemporaries(const fs::path& folder, std::string_view ending) {
  int removed = 0;
  for (const ListedFile& file : ListFiles(folder, /*deep=*/true)) {
    if (file.path.native().ends_with(ending) && RemoveFile(file.path)) ++removed;
  }
  return removed;
}

bool KeepUnder(const fs::path& file, const fs::path& aside, std::error_code* error) {
  if (!Allowed(aside)) return Report(false, error);
  const std::optional<struct stat> status = Status(file);
  if (status && S_ISREG(status->st_mode)) {
    const Place source(file);
    const Place target(aside);
    if (source.Reached() && target.Reached() &&
        ::linkat(source.Folder(), source.Name(), target.Folder(), target.Name(), 0) == 0) {
      return Report(true, error);
    }
    // A rename would replace what took the name meanwhile. A file system without links moves the file instead.
    if (errno == EEXIST) return Report(false, error);
  }
  return RenameFile(file, aside, error);
}

namespace {

std::optional<fs::path> Aside(const fs::path& path, bool keepInPlace, std::error_code* error) {
  constexpr int kMostKept = 100;
  std::error_code failure = std::make_error_code(std::errc::file_exists);
  for (int number = 1; number <= kMostKept; ++number) {
    fs::path aside = path.native() + ".unreadable-" + std::to_string(number);
    if (Status(aside)) {
      if (keepInPlace && IsSameFile(path, aside)) return aside;
      continue;
    }
    if (keepInPlace ? KeepUnder(path, aside, &failure) : RenameFile(path, aside, &failure)) return aside;
    break;
  }
  if (error) *error = failure;
  return std::nullopt;
}

}  // namespace

std::optional<fs::path> SetAside(const fs::path& path, std::error_code* error) {
  return Aside(path, /*keepInPlace=*/false, error);
}

std::optional<fs::path> KeepAside(const fs::path& path, std::error_code* error) {
  return Aside(path, /*keepInPlace=*/true, error);
}

WritableFile::WritableFile(const fs::path& path, Mode mode, std::error_code* error) : path(path) {
  if (!CreateFolders(path.parent_path(), error)) return;
  if (!Allowed(path)) {
    Report(false, error);
    return;
  }
  const Place place(path);
  // A pipe, with nobody to read it, fails at once rather than never.
  descriptor = OpenAt(place, O_WRONLY | O_CREAT | O_NONBLOCK | (mode == Mode::kAppend ? O_APPEND : 0));
  Report(descriptor >= 0, error);
}

WritableFile::WritableFile(WritableFile&& other) noexcept
    : path(std::move(other.path)), descriptor(std::exchange(other.descriptor, -1)) {}

WritableFile::~WritableFile() {
  if (descriptor >= 0) ::close(descriptor);
}

bool WritableFile::Write(std::string_view bytes, std::error_code* error) {
  File file(path, descriptor);
  const bool written = file.WriteAll(bytes);
  file.Release();
  return Report(written, error);
}

bool WritableFile::Sync(std::error_code* error) {
  File file(path, descriptor);
  const bool synced = file.Flush();
  file.Release();
  return Report(synced, error);
}

bool WritableFile::Empty(std::error_code* error) {
  return Report(Allowed(path) && ::ftruncate(descriptor, 0) == 0, error);
}

bool WritableFile::Lock(std::error_code* error) { return Report(::flock(descriptor, LOCK_EX | LOCK_NB) == 0, error); }

std::optional<std::int64_t> WritableFile::Length() const {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return std::nullopt;
  return status.st_size;
}

}  // namespace engine
