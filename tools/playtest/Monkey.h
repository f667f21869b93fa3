#pragma once

#include "playtest/Session.h"

namespace playtest {

/// Exactly that many frames of random taps, double taps and drags, half of them aimed at visible controls.
/// The touches follow from the game's seed and the frame it starts on.
void Monkey(Session& session, int frames);

} // namespace playtest
