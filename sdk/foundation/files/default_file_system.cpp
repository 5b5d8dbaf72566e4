#include "sdk/foundation/files/default_file_system.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <mutex>

#include "engine/data/data_files.h"
#include "engine/data/disk_spell.h"
#include "engine/data/files.h"
#include "sdk/foundation/logging/logger_factory.h"

namespace sdk {
namespace {

namespace fs = std::filesystem;

/// The name of a path within the streaming assets, if that is where it lies.
std::optional<std::string> BuiltInName(const fs::path& path) {
  const fs::path relative = path.lexically_normal().lexically_relative(TargetDirectory::StreamingAssets.ToPath());
  if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  return relative.string();
}

void RequireWritable(const fs::path& path) {
  if (BuiltInName(path)) throw std::logic_error("Cannot write to StreamingAssets directory outside of Editor!");
}

/// Whether a folder, a pipe or a device stands where a file is to be written, so that no write there would ever
/// succeed. A link is written through.
bool IsInTheWay(const fs::path& path) {
  std::error_code error;
  const fs::file_type type = fs::symlink_status(path, error).type();
  return !error && type != fs::file_type::not_found && type != fs::file_type::regular && type != fs::file_type::symlink;
}

fs::path ReadablePath(const fs::path& path) {
  const std::optional<std::string> name = BuiltInName(path);
  return name ? engine::DataFiles::Find(*name).value_or(path) : path;
}

std::string Read(const std::string& path) {
  std::error_code error;
  std::optional<std::string> bytes = engine::ReadFile(ReadablePath(path), &error);
  if (!bytes) throw FileOperationException(path, error);
  return std::move(*bytes);
}

class FileWriterStream final : public IFileWriterStream {
 public:
  explicit FileWriterStream(std::string_view path) : path(path) {}
  FileWriterStream(const FileWriterStream&) = delete;
  ~FileWriterStream() override {
    if (descriptor >= 0) ::close(descriptor);
  }

  // Emptied only once the lock is held, so that a refused writer does no harm.
  void Open(FileMode mode) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    errno = engine::DiskSpell::RefusedChange(path);
    Check(errno == 0);
    // A pipe, with nobody to read it, fails at once rather than never.
    descriptor = ::open(path.c_str(),
                        O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | (mode == FileMode::Append ? O_APPEND : 0), 0666);
    Check(descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0);
    if (mode == FileMode::Create && Length() > 0) Check(::ftruncate(descriptor, 0) == 0);
  }

  void Write(std::string_view bytes) override {
    int refusal = 0;
    const std::size_t writable = engine::DiskSpell::Writable(path, bytes, refusal);
    const bool refused = writable < bytes.size();
    bytes = bytes.substr(0, writable);
    while (!bytes.empty()) {
      const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
      Check(count >= 0 || errno == EINTR);
      if (count > 0) bytes.remove_prefix(count);
    }
    errno = refusal;
    Check(!refused);
  }

  std::int64_t Length() const override {
    struct stat status {};
    Check(::fstat(descriptor, &status) == 0);
    return status.st_size;
  }

 private:
  void Check(bool succeeded) const {
    if (succeeded) return;
    const std::error_code error(errno, std::generic_category());
    throw FileOperationException(path, error);
  }

  std::string path;
  int descriptor = -1;
};

}  // namespace

DefaultFileSystem::DefaultFileSystem() : DefaultFileSystem(LoggerFactory::Create(kTypeName)) {}

bool DefaultFileSystem::FileExists(std::string_view path, TargetDirectory directory) {
  std::error_code error;
  return fs::is_regular_file(ReadablePath(directory.ToPath(path)), error);
}

std::vector<FileInfo> DefaultFileSystem::EnumerateFileInfos(std::string_view path, TargetDirectory directory,
                                                            const FileSearchOptions& options) {
  std::vector<FileInfo> files;
  std::error_code walkError;
  fs::recursive_directory_iterator entry(directory.ToPath(path), fs::directory_options::skip_permission_denied,
                                         walkError);
  for (; !walkError && entry != fs::end(entry); entry.increment(walkError)) {
    if (!options.IncludeSubdirectories) entry.disable_recursion_pending();
    if (::fnmatch(options.Pattern.c_str(), entry->path().filename().c_str(), FNM_NOESCAPE) != 0) continue;
    std::error_code notAFile;
    const std::uintmax_t size = entry->file_size(notAFile);
    if (!notAFile) files.push_back({entry->path(), static_cast<std::int64_t>(size)});
  }
  std::ranges::sort(files, {}, &FileInfo::FullName);
  return files;
}

bool DefaultFileSystem::DeleteFile(std::string_view path, TargetDirectory directory) {
  const fs::path file = directory.ToPath(path);
  if (directory == TargetDirectory::StreamingAssets || BuiltInName(file)) return false;
  if (engine::DiskSpell::RefusedChange(file) != 0) return false;
  std::error_code error;
  return ::unlink(file.c_str()) == 0 || (errno == ENOENT && fs::is_directory(file.parent_path(), error));
}

void DefaultFileSystem::SetAside(std::string_view path, TargetDirectory directory) {
  const fs::path file = directory.ToPath(path);
  std::error_code error;
  const fs::file_status status = fs::symlink_status(file, error);
  if (directory == TargetDirectory::StreamingAssets || BuiltInName(file) || !fs::exists(status)) return;
  // An empty file holds nothing to keep.
  if (fs::is_regular_file(status) && fs::file_size(file, error) == 0) return;
  if (const std::optional<fs::path> aside = engine::SetAside(file, &error)) {
    _logger->LogWarning("{} cannot be read: it is kept as {}.", file.string(), aside->filename().string());
  } else {
    _logger->LogError("{} cannot be read, nor kept aside: {}.", file.string(), error.message());
  }
}

void DefaultFileSystem::MoveFile(std::string_view source, std::string_view destination, TargetDirectory directory) {
  const std::string from = directory.ToPath(source);
  const std::string to = directory.ToPath(destination);
  RequireWritable(from);
  RequireWritable(to);
  std::error_code error(engine::DiskSpell::RefusedChange(to), std::generic_category());
  if (!error) fs::rename(from, to, error);
  if (error) throw FileOperationException(from, error);
}

std::string DefaultFileSystem::ReadBinaryFile(std::string_view path, TargetDirectory directory) {
  const std::string file = directory.ToPath(path);
  _logger->LogTrace("Reading binary file from {}.", file);
  return Read(file);
}

std::string DefaultFileSystem::ReadTextFile(std::string_view path, TargetDirectory directory) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const std::string file = directory.ToPath(path);
  _logger->LogTrace("Reading text file from {}.", file);
  std::string text = Read(file);
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

void DefaultFileSystem::WriteTextFile(std::string_view path, TargetDirectory directory, std::string_view contents,
                                      bool useTwoStepSave) {
  const std::string file = directory.ToPath(path);
  _logger->LogTrace("Writing text file to {}.", file);
  RequireWritable(file);
  // Else no write would ever succeed.
  for (const std::string& target : {file, file + ".tmp"}) {
    if (IsInTheWay(target)) SetAside(target, TargetDirectory::None);
  }

  // Two saves of one file would share its temporary file.
  static std::mutex saving;
  std::lock_guard lock(saving);
  std::error_code error;
  if (useTwoStepSave) {
    if (!engine::ReplaceFile(file, contents, &error)) throw FileOperationException(file, error);
  } else {
    OpenWritingStream(file, FileMode::Create)->Write(contents);
    fs::remove(file + ".tmp", error);
  }
}

std::unique_ptr<IFileWriterStream> DefaultFileSystem::OpenWritingStream(std::string_view absolutePath, FileMode mode) {
  RequireWritable(absolutePath);
  if (IsInTheWay(absolutePath)) SetAside(absolutePath, TargetDirectory::None);
  auto stream = std::make_unique<FileWriterStream>(absolutePath);
  stream->Open(mode);
  return stream;
}

}  // namespace sdk
