#pragma once

#include "engine/async/Task.h"

#include <functional>

namespace engine {

/// Runs jobs one after another, in the order they were asked for. A job that fails, or that is destroyed while it
/// waits for something that can no longer happen, does not hold up the next.
class TaskQueue {
public:
    /// Starts the job at once if the queue is idle. The task has the job's outcome.
    Task<> Run(std::function<Task<>()> job);

private:
    Task<> _last;
};

} // namespace engine
