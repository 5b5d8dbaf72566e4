#pragma once

namespace game {

void RegisterExpeditionTypes();

}  // namespace game
