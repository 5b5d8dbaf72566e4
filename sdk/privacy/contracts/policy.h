#pragma once

#include <optional>
#include <string>

namespace sdk::privacy {

/// What one SDK module may do with the user's data.
///
/// A policy is a struct of described public fields, registered under its full name with this base so that the cache
/// can restore it. A default-constructed one allows nothing: it stands in when its resolver fails.
class IPolicy {
 public:
  virtual ~IPolicy() = default;

  /// By default the last part of the registered name.
  virtual std::optional<std::string> AnalyticsIdentifier() const;
};

}  // namespace sdk::privacy
