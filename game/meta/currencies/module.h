#pragma once

namespace game {

void RegisterCurrencyTypes();

}  // namespace game
