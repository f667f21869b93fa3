#pragma once

#include "game/Prelude.h"

namespace game {

/// How long a window takes to open and to close, in seconds. Kept for the editor; the panels time themselves.
class WindowAnimationDataBase final {
public:
    float ShowDuration() const { return _showDuration; }
    float HideDuration() const { return _hideDuration; }

    void Describe(Fields& fields);

private:
    float _showDuration = 1;
    float _hideDuration = 1;
};

} // namespace game
