#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/liveops/segments/segment_configs.h"

namespace sdk::liveops {

/// Whether `md5Hash` is the digest of `bytes`, as hexadecimal text in either case.
bool Md5Match(std::string_view bytes, const std::optional<std::string>& md5Hash);

/// Verifies a buffer of the schema overrides.fbs, and only then reads it. Throws `InvalidDataException`.
SegmentConfigs ConvertOverrides(std::string_view bytes);

/// An overrides file that has passed every check: there is no way to hold one that has not.
class Overrides {
 public:
  /// Throws `InvalidDataException` for a wrong digest, a wrong layout, or a value that cannot be converted.
  Overrides(std::string bytes, const std::optional<std::string>& md5Hash);

  const std::string& Bytes() const { return bytes; }
  const std::shared_ptr<const SegmentConfigs>& Segments() const { return segments; }

 private:
  std::string bytes;
  std::shared_ptr<const SegmentConfigs> segments;
};

}  // namespace sdk::liveops
