#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The bytes of a file. Nothing if it cannot be read; `error` then says why.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code* error = nullptr);

/// Writes "<path>.tmp", flushes it to the disk and renames it over `path`, so that the file holds the old bytes or the
/// new ones whenever the process dies. Creates missing folders. Two threads must not replace one file at once.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                               std::error_code* error = nullptr);

/// Adds to the end of a file, creating it and its folders if need be.
[[nodiscard]] bool AppendToFile(const std::filesystem::path& path, std::string_view bytes,
                                std::error_code* error = nullptr);

}  // namespace engine
