#pragma once

#include <filesystem>
#include <string>

namespace sdk {

/// One of the roots that the file service's paths are relative to.
class TargetDirectory {
 public:
  /// No root: paths are used as they stand.
  static const TargetDirectory None;
  static const TargetDirectory Cache;
  static const TargetDirectory Persistent;
  /// The read-only files that ship with the app.
  static const TargetDirectory StreamingAssets;

  /// The root, joined with `parts`.
  template <class... Parts>
  std::string ToPath(const Parts&... parts) const {
    std::filesystem::path path = Root();
    ((path /= parts), ...);
    return path;
  }

  bool operator==(const TargetDirectory&) const = default;

 private:
  enum class Kind { kNone, kCache, kPersistent, kStreamingAssets };

  constexpr explicit TargetDirectory(Kind kind) : kind(kind) {}
  std::filesystem::path Root() const;

  Kind kind;
};

inline constexpr TargetDirectory TargetDirectory::None{Kind::kNone};
inline constexpr TargetDirectory TargetDirectory::Cache{Kind::kCache};
inline constexpr TargetDirectory TargetDirectory::Persistent{Kind::kPersistent};
inline constexpr TargetDirectory TargetDirectory::StreamingAssets{Kind::kStreamingAssets};

}  // namespace sdk
