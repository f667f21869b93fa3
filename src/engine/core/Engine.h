#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Logger.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reactive/Bag.h"
#include "engine/reactive/Subject.h"

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

/// The steps of a frame, in order. While the loop rests only Input, Host, Widgets, Draw and Destroy run.
enum class EPhase {
    Input,
    Host, ///< What the device does beside the game: ads, network transfers, sound.
    Start, ///< Scenes that were asked for arrive; components and entry points start.
    FixedUpdate, ///< With Physics, as many times as 50 Hz asks for.
    Physics,
    Tick, ///< The container's tickables.
    Update, ///< Components.
    FrameStreams,
    Waits,
    Agents,
    Tweens,
    Animators,
    LateUpdate,
    Cameras,
    Widgets,
    Draw,
    EndOfFrame,
    Destroy,
};

/// A part of the engine that is made on first use and lives until the engine stops. See Use.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

protected:
    /// Runs the step in that phase of every frame.
    void OnPhase(EPhase phase, std::function<void()> step);

private:
    friend class Engine;
    /// Called on every system, newest first, before any is destroyed.
    virtual void Shutdown() {}

    Bag _phases;
};

/// The folders that hold the assets of an installed or freshly built game, found from the program's own path.
std::vector<std::filesystem::path> DefaultAssetFolders();

/// How an engine starts.
struct EngineOptions {
    /// Searched in order; the first that has a file wins.
    std::vector<std::filesystem::path> assetFolders = DefaultAssetFolders();
    std::uint64_t seed = 1;
    bool developmentBuild = false;
    bool logToConsole = true;
};

/// Owns all engine state and runs the frame loop. One runs at a time, and dropping it leaves nothing behind.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static bool IsRunning();
    /// Throws if no engine is running.
    static Engine& Current();

    /// Runs one frame that took this much real time. What a handler throws is logged and the frame goes on.
    void Step(float seconds = 1.0f / 60);
    Observable<> OnPhase(EPhase phase) const { return _phases[static_cast<std::size_t>(phase)]; }

    /// Announces OnPause, then holds the game still until the handle is disposed.
    Subscription Rest();
    bool IsResting() const { return _rests > 0; }
    /// Tells the game that it may not get another frame: the window lost focus, or the loop is about to rest.
    void AnnouncePause() { _onPause.EmitLogged(); }
    Observable<> OnPause() const { return _onPause; }

    /// Asks whoever runs the loop to stop. The first request's exit code stands.
    void RequestQuit(int exitCode = 0) { _exitCode = _exitCode.value_or(exitCode); }
    const std::optional<int>& ExitCode() const { return _exitCode; }
    /// Raised as the engine is dropped, while everything is still alive.
    Observable<> OnQuit() const { return _onQuit; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    const EngineOptions& Options() const { return _options; }
    Logger& GetLogger() { return _logger; }
    RandomGenerator& GetRandom() { return _random; }

    template <class T>
    T& Use() {
        static const std::size_t slot = NewSystemSlot();
        if (slot >= _slots.size() || !_slots[slot])
            Install(slot, std::make_unique<T>());
        return static_cast<T&>(*_slots[slot]);
    }

private:
    struct Clock {
        double now = 0;
        float delta = 0;
    };
    friend double Now(EClock);
    friend float DeltaTime(EClock);
    friend std::int64_t FrameCount();
    friend float TimeScale();
    friend void SetTimeScale(float);

    static std::size_t NewSystemSlot();
    void Install(std::size_t slot, std::unique_ptr<System> system);
    void Advance(EClock clock, float seconds);
    void Run(EPhase first, EPhase last);

    EngineOptions _options;
    Logger _logger;
    RandomGenerator _random;

    std::array<Clock, EnumValues<EClock>().size()> _clocks;
    std::int64_t _frame = 0;
    float _timeScale = 1;
    float _fixedTimeOwed = 0;
    int _targetFrameRate = 30;
    int _rests = 0;
    std::optional<int> _exitCode;

    std::array<Subject<>, EnumValues<EPhase>().size()> _phases;
    Subject<> _onPause;
    Subject<> _onQuit;
    Bag _restHandles;

    std::vector<std::unique_ptr<System>> _systems; // In order of creation.
    std::vector<System*> _slots;
};

/// The running engine's system of that type, made now if nobody has used it yet.
template <class T>
T& Use() {
    return Engine::Current().Use<T>();
}

} // namespace engine
