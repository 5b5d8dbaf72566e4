#include "sdk/foundation/files/target_directory.h"

#include "sdk/foundation/app/application_info.h"

namespace sdk {

std::filesystem::path TargetDirectory::Root() const {
  const std::filesystem::path sdkFolder = "Pelko";
  if (kind == Kind::kCache) return ApplicationInfo::TemporaryCachePath() / sdkFolder;
  if (kind == Kind::kPersistent) return ApplicationInfo::PersistentDataPath() / sdkFolder;
  if (kind == Kind::kStreamingAssets) return ApplicationInfo::StreamingAssetsPath();
  return {};
}

}  // namespace sdk
