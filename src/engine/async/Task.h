#pragma once

#include "engine/async/TaskState.h"

#include <coroutine>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace engine {
namespace detail {

template <class T>
struct TypedTaskState final : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct Returning : Promise {
    using Promise::Promise;
    void return_value(T value) { static_cast<TypedTaskState<T>&>(*State()).value.emplace(std::move(value)); }
};

template <>
struct Returning<void> : Promise {
    using Promise::Promise;
    void return_void() {}
};

} // namespace detail

/// Work on the frame loop. A coroutine runs at once up to its first wait and owns itself, so the Task is only a
/// handle to its outcome: it may be copied, dropped, or awaited by any number of others. An error that nobody awaits
/// is logged. A coroutine that waits for something that can no longer happen is destroyed where it stands.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Returning<T> {
        promise_type() : detail::Returning<T>(std::make_shared<detail::TypedTaskState<T>>()) {}
        Task get_return_object() { return Task(this->State()); }
    };

    /// A task that has already finished.
    Task()
        requires std::is_void_v<T>
    = default;

    bool IsDone() const { return !_state || _state->IsDone(); }
    /// Says that the task is meant to run on unawaited.
    void Forget() const {}

    /// The outcome of a finished task: its value, or its error thrown. Throws if it has not finished.
    T Result() const {
        if (_state)
            _state->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>)
            return *static_cast<detail::TypedTaskState<T>&>(*_state).value;
    }

    auto operator co_await() const {
        struct Awaiter : detail::Waiter {
            using Waiter::Waiter;
            T await_resume() const { return Task(State()).Result(); }
        };
        return Awaiter(_state);
    }

private:
    template <class>
    friend class TaskSource;
    explicit Task(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::TaskState> _state;
};

/// Finishes a task by hand; only the first outcome counts. If its last copy dies first, the waiters are destroyed.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_owner->state); }

    /// Resumes the waiters before it returns.
    template <class... Value>
    void SetResult(Value&&... value) const {
        const auto state = _owner->state;
        if (state->IsDone())
            return;
        state->value.emplace(std::forward<Value>(value)...);
        state->Finish();
    }

    void SetError(std::exception_ptr error) const {
        const auto state = _owner->state;
        if (state->IsDone())
            return;
        state->SetError(std::move(error));
        state->Finish();
    }

private:
    struct Owner {
        std::shared_ptr<detail::TypedTaskState<T>> state = std::make_shared<detail::TypedTaskState<T>>();
        ~Owner() { state->Abandon(); }
    };

    std::shared_ptr<Owner> _owner = std::make_shared<Owner>();
};

/// How many coroutines have begun and not finished.
int LiveTaskCount();
/// For the engine's shutdown.
void DestroySuspendedTasks();

} // namespace engine
