/*
 * Builds the convenience forms of the file interface on its virtual methods, so an implementation
 * supplies only the blocking primitives. Each Async form runs its blocking counterpart on the
 * pool, and exceptions arise there rather than in the call that starts it.
 */
#include "sdk/foundation/files/file_system.h"

#include "engine/core/global.h"
#include "engine/core/text.h"
#include "sdk/foundation/files/default_file_system.h"

namespace sdk {

using engine::RunOnPool;
using engine::Task;

std::shared_ptr<IFileSystem> IFileSystem::Default() {
  // The app's, since it logs through the app's loggers.
  struct Kept {
    // Owned by a shared pointer from the start, without which shared_from_this in the Async forms
    // would throw.
    std::shared_ptr<IFileSystem> files = std::make_shared<DefaultFileSystem>();
  };
  return engine::Global<Kept>().files;
}

std::vector<std::string> IFileSystem::EnumerateFiles(std::string_view path, TargetDirectory directory,
                                                     const FileSearchOptions& options) {
  std::vector<std::string> paths;
  // The list is a temporary of this call, so its names can be moved out; their sorted order is
  // kept.
  for (FileInfo& file : EnumerateFileInfos(path, directory, options)) paths.push_back(std::move(file.FullName));
  return paths;
}

std::vector<std::string> IFileSystem::ReadTextFileLines(std::string_view path, TargetDirectory directory) {
  std::vector<std::string> lines = engine::Split(engine::ReplaceAll(ReadTextFile(path, directory), "\r\n", "\n"), '\n');
  // A final line break ends the last line and does not begin another: "a\r\nb\n" splits into "a",
  // "b" and an empty piece, and gives two lines. Only one piece is dropped, so blank lines before
  // it survive.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

Task<std::string> IFileSystem::ReadBinaryFileAsync(std::string path, TargetDirectory directory) {
  // The path is taken by value and copied into the task, which may run after the caller's own
  // string is gone.
  return RunOnPool([=, self = shared_from_this()] { return self->ReadBinaryFile(path, directory); });
}

Task<std::string> IFileSystem::ReadTextFileAsync(std::string path, TargetDirectory directory) {
  return RunOnPool([=, self = shared_from_this()] { return self->ReadTextFile(path, directory); });
}

Task<std::vector<std::string>> IFileSystem::ReadTextFileLinesAsync(std::string path, TargetDirectory directory) {
  return RunOnPool([=, self = shared_from_this()] { return self->ReadTextFileLines(path, directory); });
}

Task<std::optional<std::string>> IFileSystem::TryReadBinaryFileAsync(std::string path, TargetDirectory directory) {
  return RunOnPool([=, self = shared_from_this()] {
    // Only a failed existence check gives nothing; a file that is there but cannot be read still
    // throws.
    return self->FileExists(path, directory) ? std::optional(self->ReadBinaryFile(path, directory)) : std::nullopt;
  });
}

Task<std::optional<std::string>> IFileSystem::TryReadTextFileAsync(std::string path, TargetDirectory directory) {
  return RunOnPool([=, self = shared_from_this()] {
    return self->FileExists(path, directory) ? std::optional(self->ReadTextFile(path, directory)) : std::nullopt;
  });
}

Task<> IFileSystem::WriteTextFileAsync(std::string path, TargetDirectory directory, std::string contents,
                                       bool useTwoStepSave) {
  // The contents are moved into the task, which spares a copy of what may be a large text.
  return RunOnPool([=, self = shared_from_this(), contents = std::move(contents)] {
    self->WriteTextFile(path, directory, contents, useTwoStepSave);
  });
}

}  // namespace sdk
