/*
 * Turns stream events into tasks: a helper subscribes to a stream's first event, which completes
 * the returned task, while WaitUntil loops on NextFrame instead.
 */
#include "engine/async/Wait.h"

#include "engine/core/Engine.h"
#include "engine/reactive/FrameStreams.h"

namespace engine {
namespace {

Task<> FirstEvent(const Observable<>& stream) {
    const TaskSource<> source;
    stream.First().Subscribe([source] { source.SetResult(); });
    return source.GetTask();
}

} // namespace

Task<> Delay(float seconds, EClock clock) {
    return FirstEvent(Timer(seconds, clock));
}

Task<> DelayFrames(int frames) {
    const auto isLater = [began = FrameCount()] { return FrameCount() > began; };
    // Begun in frame 10 with frames = 3, it ignores frame 10, skips 11 and 12 and ends in 13.
    return FirstEvent(Engine::Current().OnPhase(EPhase::Waits).Where(isLater).Skip(frames - 1));
}

Task<> EndOfFrame() {
    return FirstEvent(EveryEndOfFrame());
}

Task<> WaitUntil(std::function<bool()> condition) {
    while (!condition())
        co_await NextFrame();
}

} // namespace engine
