#pragma once

#include "game/Prelude.h"

namespace game {

/// Something that the hunter hears. After a fatal noise, no disguise fools him.
struct NoiseData {
    bool isFatalNoise = false;
    Vector3 position = kZero;
};

/// The last noise, and whether the hunter has yet to follow it up.
struct HearingNoiseData {
    bool isHearingNoise = false;
    NoiseData noiseData{};
};

} // namespace game
