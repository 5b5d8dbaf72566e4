/*
 * Steps the token density setting through five fixed percentages and shows the current one as
 * text. A click changes the live setting first, because the event and the label both read the new
 * value.
 */
#include "game/shell/settings/button_token_density.h"

#include <fmt/format.h>

#include "engine/ui/text/text.h"
#include "game/run/save/save_manager.h"
#include "game/shell/analytics/studio_analytics.h"

namespace game {

void ButtonTokenDensity::Describe(engine::Type<ButtonTokenDensity>& type) {
  type.Field("densityDisplayed", &ButtonTokenDensity::densityDisplayed);
  type.Operation("OnClick", &ButtonTokenDensity::OnClick);
}

void ButtonTokenDensity::OnClick() {
  int& density = PlayerSettings().tokenDensity;
  // Goes 100, 75, 50, 25, 10 and back to 100. LowDensity has no test of its own: 25 falls through
  // to MinDensity, as does a stray value such as 60.
  density = density == MaxDensity      ? HighDensity
            : density == HighDensity   ? MediumDensity
            : density == MediumDensity ? LowDensity
            : density == MinDensity    ? MaxDensity
                                       : MinDensity;
  StudioAnalytics::TrackDesignEventWithPlaytime(fmt::format("Settings:TokenDropsDensity:{}", density));
  SetDisplay();
  SaveManager::Commit();
}

void ButtonTokenDensity::SetDisplay() { densityDisplayed->SetText(fmt::format("{}%", PlayerSettings().tokenDensity)); }

}  // namespace game
