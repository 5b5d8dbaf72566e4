#include "engine/data/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "engine/data/disk_spell.h"

namespace engine {
namespace {

bool Fail(int reason) {
  errno = reason;
  return false;
}

/// An open file. Every operation leaves the reason of its failure in `errno`.
class File {
 public:
  File(const std::filesystem::path& path, int flags) : path(path), descriptor(Open(path, flags)) {}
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

 private:
  static int Open(const std::filesystem::path& path, int flags) {
    if (const int refusal = (flags & O_ACCMODE) != O_RDONLY ? DiskSpell::RefusedChange(path) : 0) {
      errno = refusal;
      return -1;
    }
    return ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  }

  std::filesystem::path path;
  int descriptor;
};

bool Report(bool succeeded, std::error_code* error) {
  if (error) *error = succeeded ? std::error_code() : std::error_code(errno, std::generic_category());
  return succeeded;
}

// A failure here shows when the file is opened.
void CreateFolderOf(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code* error) {
  // A pipe opens without waiting for a writer, so that it can be refused.
  const File file(path, O_RDONLY | O_NONBLOCK);
  std::string bytes;
  if (!Report(file.IsOpen() && file.ReadAll(bytes, kMostFileBytes), error)) return std::nullopt;
  return bytes;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, std::error_code* error) {
  CreateFolderOf(path);
  const std::filesystem::path temporary = path.native() + ".tmp";
  // A pipe in its place, with nobody to read it, fails the write at once rather than never.
  const File file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK);
  const bool written = file.IsOpen() && file.WriteAll(bytes) && file.Flush();
  if (Report(written && std::rename(temporary.c_str(), path.c_str()) == 0, error)) return true;
  ::unlink(temporary.c_str());
  return false;
}

bool AppendToFile(const std::filesystem::path& path, std::string_view bytes, std::error_code* error) {
  CreateFolderOf(path);
  const File file(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK);
  return Report(file.IsOpen() && file.WriteAll(bytes), error);
}

bool IsNoPlainFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_type type = std::filesystem::symlink_status(path, error).type();
  return !error && type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular;
}

bool IsSameFile(const std::filesystem::path& one, const std::filesystem::path& other) {
  struct stat first {};
  struct stat second {};
  return ::lstat(one.c_str(), &first) == 0 && ::lstat(other.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

bool KeepUnder(const std::filesystem::path& file, const std::filesystem::path& aside, std::error_code* error) {
  struct stat status {};
  if (::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
    if (::link(file.c_str(), aside.c_str()) == 0) return Report(true, error);
    // A rename would replace what took the name meanwhile. A file system without links moves the file instead.
    if (errno == EEXIST) return Report(false, error);
  }
  return Report(std::rename(file.c_str(), aside.c_str()) == 0, error);
}

namespace {

std::optional<std::filesystem::path> Aside(const std::filesystem::path& path, bool keepInPlace,
                                           std::error_code* error) {
  constexpr int kMostKept = 100;
  std::error_code failure = std::make_error_code(std::errc::file_exists);
  for (int number = 1; number <= kMostKept; ++number) {
    std::filesystem::path aside = path.native() + ".unreadable-" + std::to_string(number);
    std::error_code looking;
    if (std::filesystem::symlink_status(aside, looking).type() != std::filesystem::file_type::not_found) {
      if (keepInPlace && IsSameFile(path, aside)) return aside;
      continue;
    }
    if (keepInPlace ? KeepUnder(path, aside, &failure) : std::rename(path.c_str(), aside.c_str()) == 0) return aside;
    if (!keepInPlace) failure = std::error_code(errno, std::generic_category());
    break;
  }
  if (error) *error = failure;
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path, std::error_code* error) {
  return Aside(path, /*keepInPlace=*/false, error);
}

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path, std::error_code* error) {
  return Aside(path, /*keepInPlace=*/true, error);
}

}  // namespace engine
