/*
 * Each stream is a subscription to one phase of the current engine's frame. Interval waits until
 * someone subscribes before it reads the clock, so subscribers keep separate due times.
 */
#include "engine/reactive/FrameStreams.h"

#include "engine/core/Engine.h"

namespace engine {

Observable<> EveryUpdate() {
    return Engine::Current().OnPhase(EPhase::FrameStreams);
}

Observable<> EveryFixedUpdate() {
    return Engine::Current().OnPhase(EPhase::FixedUpdate);
}

Observable<> EveryLateUpdate() {
    return Engine::Current().OnPhase(EPhase::LateUpdate);
}

Observable<> EveryEndOfFrame() {
    return Engine::Current().OnPhase(EPhase::EndOfFrame);
}

Observable<> Timer(float seconds, EClock clock) {
    return Interval(seconds, clock).First();
}

Observable<> Interval(float seconds, EClock clock) {
    return Observable<>(detail::MakeSource([seconds, clock](detail::Handler handler) {
        auto tick = [=, handler = std::move(handler), began = FrameCount(),
                     due = Now(clock) + seconds](Unit unit) mutable {
            if (FrameCount() == began || Now(clock) < due)
                return;
            // Missed time is not made up in full. With steps of 1 and a due time of 5, a tick at
            // 5.2 sets 6, but a tick at 8.5 sets 8.5, so one more follows in the next frame and
            // the rest are dropped.
            due = std::max(due + seconds, Now(clock));
            handler(&unit);
        };
        return Engine::Current().OnPhase(EPhase::Waits).Subscribe(std::move(tick));
    }));
}

} // namespace engine
