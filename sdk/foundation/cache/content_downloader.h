#pragma once

#include <memory>
#include <utility>

namespace sdk {

class FileContentCache;

struct ContentDownloaderOptions {
  int MaxParallelDownloads = 5;
  int ServerRequestRetries = 2;
  bool SendMetrics = true;
};

/// Names the cache that external configuration values belong in, and the limits for fetching them.
/// It fetches nothing: no configuration of this game has an external value.
class ContentDownloader {
 public:
  explicit ContentDownloader(std::shared_ptr<FileContentCache> contentCache, ContentDownloaderOptions options = {})
      : _contentCache(std::move(contentCache)), _options(options) {}

  const std::shared_ptr<FileContentCache>& ContentCache() const { return _contentCache; }
  const ContentDownloaderOptions& Options() const { return _options; }

 private:
  std::shared_ptr<FileContentCache> _contentCache;
  ContentDownloaderOptions _options;
};

}  // namespace sdk
