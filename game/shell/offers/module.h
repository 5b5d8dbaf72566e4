#pragma once

namespace game {

void RegisterOfferTypes();

}  // namespace game
