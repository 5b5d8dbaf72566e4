#pragma once

#include <string>

#include "engine/core/tasks/task.h"

namespace sdk {

/// The ids as the device gives them, whatever the user allowed: report those of `Identifiers` instead.
class DeviceIdentifiers {
 public:
  /// Any thread. The empty id until fetched, and when the device has none.
  static std::string AdvertisingId();
  static std::string AppSetId();

  /// Ends when both clients have answered. A client's failure is logged and keeps the id as it was.
  static engine::Task<> UpdateIdentifiersAsync();
};

}  // namespace sdk
