#include "sdk/foundation/http/content_source.h"

#include "sdk/foundation/http/compression.h"

namespace sdk {

std::shared_ptr<ContentSource> ContentSource::Json(std::function<std::string()> serialize) {
  return std::make_shared<ContentSource>([serialize = std::move(serialize)] {
    return HttpContent{serialize(), {{"Content-Type", "application/json; charset=utf-8"}}};
  });
}

std::shared_ptr<ContentSource> ContentSource::Compressed(std::shared_ptr<ContentSource> inner,
                                                         std::shared_ptr<const ICompression> compression) {
  return std::make_shared<ContentSource>([inner = std::move(inner), compression = std::move(compression)] {
    const HttpContent& plain = inner->Get();
    HttpContent compressed{compression->Compress(plain.Bytes), plain.Headers};
    compressed.Headers.emplace_back("Content-Encoding", compression->ContentEncodingName());
    return compressed;
  });
}

const HttpContent& ContentSource::Get() {
  std::lock_guard lock(mutex);
  if (!content) content = make();
  return *content;
}

}  // namespace sdk
