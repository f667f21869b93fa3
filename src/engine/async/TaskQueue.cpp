#include "engine/async/TaskQueue.h"

namespace engine {

Task<> TaskQueue::Run(std::function<Task<>()> job) {
    const TaskSource<> turn;
    co_await std::exchange(_last, turn.GetTask());
    try {
        co_await job();
    } catch (...) {
        turn.SetResult();
        throw;
    }
    turn.SetResult();
}

} // namespace engine
