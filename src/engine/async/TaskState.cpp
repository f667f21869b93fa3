/*
 * Settles a task's outcome and resumes or destroys the coroutines that wait for it. A coroutine
 * that runs to its end calls Finish; one whose frame is destroyed earlier calls Abandon through
 * its promise. Both run other coroutines' code before they return.
 */
#include "engine/async/TaskState.h"

#include "engine/async/Task.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine {
namespace detail {
namespace {

Promise* newestPromise = nullptr;

} // namespace

TaskState::~TaskState() {
    if (_error && !_observed)
        LogException(_error);
}

void TaskState::ThrowUnlessSucceeded() {
    if (!_done)
        throw Error("The task has not finished");
    _observed = true;
    if (_error)
        std::rethrow_exception(_error);
}

void TaskState::Finish() {
    _done = true;
    // Takes one waiter at a time, since a resumed coroutine may destroy others, which then erase
    // themselves from the queue.
    while (const auto waiter = TakeWaiter())
        waiter.resume();
}

void TaskState::Abandon() {
    if (_done)
        return;
    _abandoned = true;
    while (const auto waiter = TakeWaiter())
        waiter.destroy();
}

std::coroutine_handle<> TaskState::TakeWaiter() {
    if (_waiters.empty())
        return nullptr;
    const auto coroutine = _waiters.front()->_coroutine;
    _waiters.erase(_waiters.begin());
    return coroutine;
}

Waiter::~Waiter() {
    if (_state)
        std::erase(_state->_waiters, this);
}

void Waiter::await_suspend(std::coroutine_handle<> coroutine) {
    // Whoever comes after the abandonment is destroyed at once. That frees this Waiter too, so
    // nothing may touch it afterwards.
    if (_state->_abandoned) {
        coroutine.destroy();
        return;
    }
    _coroutine = coroutine;
    _state->_waiters.push_back(this);
}

Promise::Promise(std::shared_ptr<TaskState> state)
    : _state(std::move(state)), _older(std::exchange(newestPromise, this)) {
    if (_older)
        _older->_newer = this;
}

Promise::~Promise() {
    (_newer ? _newer->_older : newestPromise) = _older;
    if (_older)
        _older->_newer = _newer;
    if (_state)
        _state->Abandon();
}

void Promise::Ending::await_suspend(std::coroutine_handle<> coroutine) const noexcept {
    // Moved out first: destroy() frees this object and runs ~Promise, which skips Abandon when it
    // finds no state.
    const auto state = std::move(promise._state);
    coroutine.destroy();
    state->Finish();
}

int Promise::Count() {
    int count = 0;
    for (const Promise* promise = newestPromise; promise; promise = promise->_older)
        ++count;
    return count;
}

void Promise::DestroyAll() {
    // Destroying one frame may take others with it, so the head is read afresh each time.
    while (newestPromise)
        newestPromise->_coroutine.destroy();
}

} // namespace detail

int LiveTaskCount() {
    return detail::Promise::Count();
}

void DestroySuspendedTasks() {
    detail::Promise::DestroyAll();
}

} // namespace engine
