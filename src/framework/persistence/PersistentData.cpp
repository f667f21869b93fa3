#include "framework/persistence/PersistentData.h"

#include "engine/core/Engine.h"
#include "engine/reactive/FrameStreams.h"

namespace framework {
namespace {

constexpr float kRetrySeconds = 5;

} // namespace

PersistenceSchedule::PersistenceSchedule(const ICrashChecker& crashChecker) : _crashChecker(crashChecker) {
    const auto isDirty = [this] { return _persistWaitDisposable.IsActive(); };
    for (const Observable<>& lastChance : {Engine::Current().OnPause(), Engine::Current().OnQuit()})
        lastChance.Where(isDirty).Subscribe([this] { PersistImmediate(); }).AddTo(_lastChances);
}

void PersistenceSchedule::SetDirty() {
    if (!_persistWaitDisposable.IsActive())
        _persistWaitDisposable = EveryEndOfFrame().Skip(1).Subscribe([this] { OnEndOfFrame(); });
}

void PersistenceSchedule::PersistImmediate() {
    _persistWaitDisposable.Dispose();
    if (_crashChecker.HasExceptions() && BlockSaveOnException())
        return;
    try {
        Write();
        if (std::exchange(_failing, false))
            LogInfo("Saving works again");
    } catch (const std::exception& error) {
        if (!std::exchange(_failing, true))
            LogError("Progress was not saved, and will be tried again. {}", error.what());
        _persistWaitDisposable = Timer(kRetrySeconds, EClock::Real).Subscribe([this] { PersistImmediate(); });
    }
}

} // namespace framework
