/*
 * Carries the one running engine from construction to teardown. Step moves the clocks first and
 * then emits the phases in enum order, and systems take part by subscribing to those phases.
 * Install, reached through Use, records a system twice: in a slot table that finds it by type, and
 * in an owning list whose order of creation is reversed for teardown. The free time functions read
 * the running engine, so they throw when there is none.
 */
#include "engine/core/Engine.h"

#include "engine/async/Task.h"
#include "engine/core/Error.h"

namespace engine {
namespace {

Engine* runningEngine = nullptr;

} // namespace

void System::OnPhase(EPhase phase, std::function<void()> step) {
    Engine::Current().OnPhase(phase).Subscribe(std::move(step)).AddTo(_phases);
}

std::vector<std::filesystem::path> DefaultAssetFolders() {
    std::error_code unknown;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    // A program at /opt/game/bin/play leads to /opt/game/share/fenlowe; if the link cannot be
    // read, the path is empty and the folders become relative to the working directory.
    const auto share = program.parent_path().parent_path() / "share" / "fenlowe";
    return {share / "assets", share};
}

Engine::Engine(EngineOptions options)
    : _options(std::move(options)), _logger(_options.logToConsole), _random(_options.seed) {
    if (runningEngine)
        throw Error("An engine is already running");
    runningEngine = this;
}

Engine::~Engine() {
    _onQuit.EmitLogged();

    // Tasks go first, while what their locals refer to is alive, and again in case a farewell started one.
    DestroySuspendedTasks();
    for (std::size_t index = _systems.size(); index-- > 0;)
        RunLogged([&] { _systems[index]->Shutdown(); });
    DestroySuspendedTasks();

    while (!_systems.empty()) {
        std::unique_ptr<System> newest = std::move(_systems.back());
        _systems.pop_back();
        // The slot is cleared after the destructor has run, so a Use of the same type inside it
        // finds this object instead of making another.
        const auto slot = static_cast<std::size_t>(std::ranges::find(_slots, newest.get()) - _slots.begin());
        newest.reset();
        _slots[slot] = nullptr;
    }
    for (Subject<>& phase : _phases)
        phase.Dispose();
    _restHandles.Dispose();
    runningEngine = nullptr;
}

bool Engine::IsRunning() {
    return runningEngine != nullptr;
}

Engine& Engine::Current() {
    if (!runningEngine)
        throw Error("No engine is running");
    return *runningEngine;
}

void Engine::Step(float seconds) {
    const bool resting = IsResting();
    const float frameTime = resting ? 0 : std::min(seconds, kLongestFrame);
    ++_frame;
    Advance(EClock::Real, seconds);
    Advance(EClock::Unscaled, frameTime);
    Advance(EClock::Scaled, frameTime * _timeScale);

    Run(EPhase::Input, EPhase::Host);
    if (resting) {
        Run(EPhase::Widgets, EPhase::Draw);
        Run(EPhase::Destroy, EPhase::Destroy);
        return;
    }
    Run(EPhase::Start, EPhase::Start);
    // With steps of 0.02 s, a frame that adds 0.05 runs the pair twice and carries about 0.01 over
    // to the next frame.
    for (_fixedTimeOwed += DeltaTime(); _fixedTimeOwed >= kFixedDeltaTime; _fixedTimeOwed -= kFixedDeltaTime)
        Run(EPhase::FixedUpdate, EPhase::Physics);
    Run(EPhase::Tick, EPhase::Destroy);
}

Subscription Engine::Rest() {
    // Comes before the count rises, so listeners do not yet see this rest in IsResting.
    AnnouncePause();
    ++_rests;
    return Subscription::OnDispose([this] { --_rests; }).AddTo(_restHandles);
}

std::size_t Engine::NewSystemSlot() {
    static std::size_t count = 0;
    return count++;
}

void Engine::Install(std::size_t slot, std::unique_ptr<System> system) {
    // Slot numbers are shared by every engine of the process, so slot 5 may come first here: the
    // table grows to six, with null in the gaps.
    _slots.resize(std::max(_slots.size(), slot + 1));
    _slots[slot] = system.get();
    _systems.push_back(std::move(system));
}

void Engine::Advance(EClock clock, float seconds) {
    Clock& advanced = _clocks[static_cast<std::size_t>(clock)];
    advanced.delta = seconds;
    advanced.now += seconds;
}

void Engine::Run(EPhase first, EPhase last) {
    for (auto phase = static_cast<std::size_t>(first); phase <= static_cast<std::size_t>(last); ++phase)
        _phases[phase].EmitLogged();
}

double Now(EClock clock) {
    return Engine::Current()._clocks[static_cast<std::size_t>(clock)].now;
}

float DeltaTime(EClock clock) {
    return Engine::Current()._clocks[static_cast<std::size_t>(clock)].delta;
}

std::int64_t FrameCount() {
    return Engine::Current()._frame;
}

float TimeScale() {
    return Engine::Current()._timeScale;
}

void SetTimeScale(float scale) {
    Engine::Current()._timeScale = std::max(scale, 0.0f);
}

} // namespace engine
