#include "engine/async/TaskQueue.h"

namespace engine {

namespace {

/// Passes the turn on however the job ends: done, failed, or destroyed where it waited.
struct TurnEnd {
    TaskSource<> turn;
    ~TurnEnd() { turn.SetResult(); }
};

} // namespace

Task<> TaskQueue::Run(std::function<Task<>()> job) {
    const TurnEnd end;
    co_await std::exchange(_last, end.turn.GetTask());
    co_await job();
}

} // namespace engine
