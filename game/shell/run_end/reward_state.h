#pragma once

namespace game {

/// What became of the offer to multiply a reward.
enum class EndOfLevelRewardMultiplierRewardState { Waiting, Claimed, Skipped, NotAvailable };

}  // namespace game
