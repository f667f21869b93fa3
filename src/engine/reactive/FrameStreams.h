#pragma once

#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"

// Streams driven by the frame loop. They go on at time scale 0, and log what a handler throws.
namespace engine {

Observable<> EveryUpdate();
Observable<> EveryFixedUpdate();
Observable<> EveryLateUpdate();
Observable<> EveryEndOfFrame();

/// Emits once, in the first later frame by which that time has passed since subscribing.
Observable<> Timer(float seconds, EClock clock = EClock::Scaled);
/// Emits each time that much time has passed, at most once a frame.
Observable<> Interval(float seconds, EClock clock = EClock::Scaled);

} // namespace engine
