#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

// The untyped machinery behind Task.
namespace engine::detail {

class Waiter;

/// The outcome of a task, and who is waiting for it.
class TaskState {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState();

    bool IsDone() const { return _done; }
    void SetError(std::exception_ptr error) { _error = std::move(error); }
    void ThrowUnlessSucceeded();

    /// Resumes the waiters, in the order they came.
    void Finish();
    /// Destroys the waiters of a task that will never finish. Does nothing to a finished one.
    void Abandon();

private:
    friend class Waiter;
    std::coroutine_handle<> TakeWaiter();

    std::vector<Waiter*> _waiters;
    std::exception_ptr _error;
    bool _done = false;
    bool _abandoned = false;
    bool _observed = false;
};

/// One co_await. It lives in the waiting coroutine's frame and leaves the queue if that is destroyed.
class Waiter {
public:
    explicit Waiter(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;
    ~Waiter();

    bool await_ready() const { return !_state || _state->IsDone(); }
    void await_suspend(std::coroutine_handle<> coroutine);

protected:
    const std::shared_ptr<TaskState>& State() const { return _state; }

private:
    friend class TaskState;

    std::shared_ptr<TaskState> _state;
    std::coroutine_handle<> _coroutine;
};

/// What every task coroutine's promise does. All of them are on one list, so that shutdown can find them.
class Promise {
public:
    explicit Promise(std::shared_ptr<TaskState> state);
    Promise(const Promise&) = delete;
    Promise& operator=(const Promise&) = delete;
    ~Promise();

    /// Runs on without suspending, but takes note of the coroutine's handle.
    struct Beginning : std::suspend_always {
        Promise& promise;
        bool await_suspend(std::coroutine_handle<> coroutine) const noexcept {
            promise._coroutine = coroutine;
            return false;
        }
    };
    /// Frees the coroutine's frame before anyone hears that it has finished.
    struct Ending : std::suspend_always {
        Promise& promise;
        void await_suspend(std::coroutine_handle<> coroutine) const noexcept;
    };

    Beginning initial_suspend() noexcept { return {{}, *this}; }
    Ending final_suspend() noexcept { return {{}, *this}; }
    void unhandled_exception() { _state->SetError(std::current_exception()); }

    static int Count();
    static void DestroyAll();

protected:
    const std::shared_ptr<TaskState>& State() const { return _state; }

private:
    std::shared_ptr<TaskState> _state;
    std::coroutine_handle<> _coroutine;
    Promise* _older = nullptr;
    Promise* _newer = nullptr;
};

} // namespace engine::detail
