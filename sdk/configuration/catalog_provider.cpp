#include "sdk/configuration/catalog_provider.h"

#include <string_view>

#include "sdk/foundation/files/file_system.h"
#include "sdk/foundation/logging/logger.h"

namespace sdk {
namespace {

constexpr std::string_view kConfigCatalogFilePath = "Pelko/Configuration/Catalog.json";

}  // namespace

std::optional<std::string> RuntimeCatalogProvider::GetCatalog() const {
  if (fileSystem->FileExists(kConfigCatalogFilePath, TargetDirectory::StreamingAssets)) {
    return fileSystem->ReadTextFile(kConfigCatalogFilePath, TargetDirectory::StreamingAssets);
  }
  logger->LogWarning("ConfigCatalog.json not found.");
  return std::nullopt;
}

}  // namespace sdk
