#pragma once

#include "engine/core/ref.h"

namespace sdk {

namespace ads {
class IAdverts;
}  // namespace ads

/// Raises the static `Events` for those of the ads core, as long as `owner` lives.
void SubscribeToAdEvents(const engine::Tracked* owner, ads::IAdverts& adverts);

}  // namespace sdk
