#pragma once

#include "engine/assets/Limits.h"
#include "framework/utilities/Cooldown.h"

/// What the numbers of the settings may be, besides the engine's. A time is counted down, so it has to fit a countdown.
namespace game::limits {

using engine::NumberRange;
using namespace engine::limits;

/// Seconds.
inline constexpr NumberRange kTime = NumberRange::Above(0).UpTo(framework::kLongestCooldown);
/// Seconds, where no wait at all makes sense.
inline constexpr NumberRange kWait = NumberRange::AtLeast(0).UpTo(framework::kLongestCooldown);
/// Metres a second.
inline constexpr NumberRange kSpeed = NumberRange::Above(0).UpTo(50);
/// Metres: far more than any segment spans.
inline constexpr NumberRange kDistance = NumberRange::Above(0).UpTo(200);
inline constexpr NumberRange kPercent = NumberRange::AtLeast(0).UpTo(100);
/// A percent that a roll from 0 to 100 has to be at most: since a roll of 0 passes a chance of 0, -1 is never.
inline constexpr NumberRange kChanceOfARoll = NumberRange::AtLeast(-1).UpTo(100);
/// Coins that one thing pays or costs.
inline constexpr NumberRange kCoins = NumberRange::AtLeast(0).UpTo(1'000'000);

} // namespace game::limits
