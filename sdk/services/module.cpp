/*
 * Hands both sampling configuration types to `RegisterConfig`, each under its own name; a further
 * type needs its own line here.
 */
#include "sdk/services/module.h"

#include "sdk/configuration/config_info.h"
#include "sdk/services/sampling/event_sampler.h"

namespace sdk {

void RegisterServicesTypes() {
  RegisterConfig<AnalyticsSamplingConfig>("PelkoGames.PelkoKorvel.AnalyticsSamplingConfig");
  RegisterConfig<AttributionSamplingConfig>("PelkoGames.PelkoKorvel.AttributionSamplingConfig");
}

}  // namespace sdk
