#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace sdk {

class IFileSystem;
class ILogger;

/// Where the built-in catalog comes from. Main thread.
class ICatalogProvider {
 public:
  virtual ~ICatalogProvider() = default;

  /// Nothing when there is no catalog.
  virtual std::optional<std::string> GetCatalog() const = 0;
};

/// The catalog file that ships with the app.
class RuntimeCatalogProvider final : public ICatalogProvider {
 public:
  RuntimeCatalogProvider(std::shared_ptr<ILogger> logger, std::shared_ptr<IFileSystem> fileSystem)
      : logger(std::move(logger)), fileSystem(std::move(fileSystem)) {}

  std::optional<std::string> GetCatalog() const override;

 private:
  std::shared_ptr<ILogger> logger;
  std::shared_ptr<IFileSystem> fileSystem;
};

}  // namespace sdk
