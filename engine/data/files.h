#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The largest file that `ReadFile` reads: far more than any file that the game writes grows to, and still little for a
/// phone's memory.
inline constexpr std::size_t kMostFileBytes = std::size_t{64} << 20;

/// The bytes of a plain file of at most `kMostFileBytes`. Nothing if it cannot be read; `error` then says why. A pipe
/// or a device, which would never end or never begin, is not read, nor is a larger file, which the game did not write.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code* error = nullptr);

/// Writes "<path>.tmp", flushes it to the disk and renames it over `path`, so that the file holds the old bytes or the
/// new ones whenever the process dies. Creates missing folders. Two threads must not replace one file at once.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                               std::error_code* error = nullptr);

/// Adds to the end of a file, creating it and its folders if need be.
[[nodiscard]] bool AppendToFile(const std::filesystem::path& path, std::string_view bytes,
                                std::error_code* error = nullptr);

/// Whether something that is not a plain file (a folder, a link, a device) stands at `path`.
bool IsNoPlainFile(const std::filesystem::path& path);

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

}  // namespace engine
