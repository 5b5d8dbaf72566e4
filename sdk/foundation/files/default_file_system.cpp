#include "sdk/foundation/files/default_file_system.h"

#include <fnmatch.h>

#include <cerrno>
#include <filesystem>
#include <mutex>

#include "engine/data/data_files.h"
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

/// Whether what stands where a file is to be written is no plain file: a folder, a pipe or a device, where no write
/// would ever succeed, or a link, which came from outside the game and would lead the write out of its folder.
bool IsInTheWay(const fs::path& path) { return engine::IsNoPlainFile(path); }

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
  explicit FileWriterStream(engine::WritableFile file) : file(std::move(file)) {}

  void Write(std::string_view bytes) override {
    std::error_code error;
    if (!file.Write(bytes, &error)) throw FileOperationException(file.Path(), error);
  }

  std::int64_t Length() const override {
    const std::optional<std::int64_t> length = file.Length();
    if (!length) throw FileOperationException(file.Path(), std::error_code(errno, std::generic_category()));
    return *length;
  }

 private:
  engine::WritableFile file;
};

/// Emptied only once the lock is held, so that a refused writer does no harm.
std::unique_ptr<IFileWriterStream> OpenWriter(const std::string& path, FileMode mode) {
  std::error_code error;
  engine::WritableFile file(
      path, mode == FileMode::Append ? engine::WritableFile::Mode::kAppend : engine::WritableFile::Mode::kKeep, &error);
  if (!file.IsOpen() || !file.Lock(&error) ||
      (mode == FileMode::Create && file.Length().value_or(0) > 0 && !file.Empty(&error))) {
    throw FileOperationException(path, error);
  }
  return std::make_unique<FileWriterStream>(std::move(file));
}

}  // namespace

DefaultFileSystem::DefaultFileSystem() : DefaultFileSystem(LoggerFactory::Create(kTypeName)) {}

bool DefaultFileSystem::FileExists(std::string_view path, TargetDirectory directory) {
  const fs::path file = directory.ToPath(path);
  if (BuiltInName(file)) {
    std::error_code error;
    return fs::is_regular_file(ReadablePath(file), error);
  }
  return engine::IsPlainFile(file);
}

std::vector<FileInfo> DefaultFileSystem::EnumerateFileInfos(std::string_view path, TargetDirectory directory,
                                                            const FileSearchOptions& options) {
  std::vector<FileInfo> files;
  for (const engine::ListedFile& file : engine::ListFiles(directory.ToPath(path), options.IncludeSubdirectories)) {
    if (::fnmatch(options.Pattern.c_str(), file.path.filename().c_str(), FNM_NOESCAPE) != 0) continue;
    files.push_back({file.path, static_cast<std::int64_t>(file.size)});
  }
  return files;
}

bool DefaultFileSystem::DeleteFile(std::string_view path, TargetDirectory directory) {
  const fs::path file = directory.ToPath(path);
  if (directory == TargetDirectory::StreamingAssets || BuiltInName(file)) return false;
  std::error_code error;
  return engine::RemoveFile(file, &error) ||
         (error == std::errc::no_such_file_or_directory && engine::IsFolder(file.parent_path()));
}

void DefaultFileSystem::SetAside(std::string_view path, TargetDirectory directory) {
  const fs::path file = directory.ToPath(path);
  if (directory == TargetDirectory::StreamingAssets || BuiltInName(file)) return;
  const bool plain = engine::IsPlainFile(file);
  if (!plain && !engine::IsNoPlainFile(file)) return;
  // An empty file holds nothing to keep.
  std::error_code error;
  if (plain && fs::file_size(file, error) == 0) return;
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
  std::error_code error;
  if (!engine::RenameFile(from, to, &error)) throw FileOperationException(from, error);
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
  // Without the two steps too the file is replaced in one, so that a write that the end of the process or the disk
  // cuts short leaves the old bytes rather than a part of the new; only a file that another writer holds is refused.
  const std::unique_ptr<IFileWriterStream> held =
      !useTwoStepSave && engine::IsPlainFile(file) ? OpenWriter(file, FileMode::OpenOrCreate) : nullptr;
  // The SDK's files are caches, records and queues that a kill must not cut, and none of them is worth the wait for
  // the disk that a sync costs: the rename keeps them whole across the death of the process.
  if (!engine::ReplaceFile(file, contents, &error, engine::Durability::kSystem)) {
    throw FileOperationException(file, error);
  }
}

std::unique_ptr<IFileWriterStream> DefaultFileSystem::OpenWritingStream(std::string_view absolutePath, FileMode mode) {
  RequireWritable(absolutePath);
  if (IsInTheWay(absolutePath)) SetAside(absolutePath, TargetDirectory::None);
  return OpenWriter(std::string(absolutePath), mode);
}

}  // namespace sdk
