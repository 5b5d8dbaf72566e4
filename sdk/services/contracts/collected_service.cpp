/*
 * Gives a service its default name by passing the object to reflection.
 */
#include "sdk/services/contracts/collected_service.h"

#include "sdk/foundation/types/reflection_utility.h"

namespace sdk {

std::string ICollectedService::ServiceName() const { return ReflectionUtility::FullNameOf(*this); }

}  // namespace sdk
