#pragma once

#include "engine/window/Display.h"

namespace engine {

/// Feeds the running engine the window's events and steps it at its target frame rate, until the window is closed,
/// SIGINT or SIGTERM arrives or the game asks to quit. Answers the exit code.
int RunMainLoop(Display& display);

} // namespace engine
