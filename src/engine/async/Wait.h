#pragma once

#include "engine/async/Task.h"
#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"

// Things for a task to wait for. A delay always ends in a later frame, however short it is.
namespace engine {

Task<> Delay(float seconds, EClock clock = EClock::Scaled);
Task<> DelayFrames(int frames);
inline Task<> NextFrame() {
    return DelayFrames(1);
}
/// The end of this frame, before what was destroyed in it is gone.
Task<> EndOfFrame();
/// Tests the condition now and then once a frame.
Task<> WaitUntil(std::function<bool()> condition);

/// The stream's next value; a property's current one.
template <class T>
Task<T> FirstValue(const Observable<T>& stream) {
    const TaskSource<T> source;
    stream.First().Subscribe([source](const T& value) { source.SetResult(value); });
    return source.GetTask();
}

} // namespace engine
