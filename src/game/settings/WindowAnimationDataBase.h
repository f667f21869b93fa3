#pragma once

#include "engine/assets/Fields.h"
#include "game/Prelude.h"

namespace game {

/// How long a window takes to come and to go, in seconds.
struct WindowAnimationDataBase {
    float ShowDuration = 1;
    float HideDuration = 1;

    void Describe(Fields& fields) {
        fields("ShowDuration", ShowDuration);
        fields("HideDuration", HideDuration);
    }
};

} // namespace game
