#pragma once

#include <memory>

#include "engine/core/calendar.h"
#include "engine/core/date_time.h"

namespace sdk {

/// The game's clock, in universal time, for classes that are handed their clock. Any thread.
class ITime {
 public:
  virtual ~ITime() = default;

  static std::shared_ptr<ITime> Default();

  virtual engine::DateTime UtcNow() const = 0;
};

class SystemTime final : public ITime {
 public:
  engine::DateTime UtcNow() const override { return engine::Calendar::Now().Utc(); }
};

inline std::shared_ptr<ITime> ITime::Default() { return std::make_shared<SystemTime>(); }

}  // namespace sdk
