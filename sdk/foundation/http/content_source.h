#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/foundation/http/http_message.h"

namespace sdk {

class ICompression;

/// A request's body, made on first use, which is on the pool, and kept for further attempts. Any thread.
class ContentSource {
 public:
  /// UTF-8 text of the media type "application/json".
  static std::shared_ptr<ContentSource> Json(std::function<std::string()> serialize);
  static std::shared_ptr<ContentSource> Compressed(std::shared_ptr<ContentSource> inner,
                                                   std::shared_ptr<const ICompression> compression);

  explicit ContentSource(std::function<HttpContent()> make) : make(std::move(make)) {}

  /// What making the body throws reaches the caller.
  const HttpContent& Get();

 private:
  std::mutex mutex;
  std::function<HttpContent()> make;
  std::optional<HttpContent> content;
};

}  // namespace sdk
