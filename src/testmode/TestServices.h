/*
 * Fills the framework's service interfaces with as little state as their callers can do with.
 * Requests to change state or load a level have no effect beyond the log, so the properties keep
 * their first values. The settings are the exception: their switches really change, and they exist
 * only after InitializeAsync. The level controller makes its context along with itself and owns
 * it.
 */
#pragma once

#include "framework/levels/LevelController.h"
#include "framework/persistence/SettingsService.h"
#include "framework/states/AppStateService.h"
#include "testmode/Prelude.h"

// Stand-ins for the root scope's services: they log what they are asked, answer at once and write no file.
namespace testmode {

/// Changes no state.
class TestAppStateService final : public IAppStateService {
public:
    bool InTranzition() const override { return false; }

private:
    // Private here does not keep the interface from reaching them, since a virtual call does not
    // look at the override's access.
    void RegisterState(TypeId type, std::unique_ptr<IAsyncStateHandler> state, const Injection& inject) override;
    Task<> GoToStateAsync(TypeId type, StateSetup stateSetup) override;
    Task<bool> TryGoToStateAsync(TypeId type, StateSetup stateSetup) override;
};

/// Three switches that start on.
class TestSettingsService final : public ISettingsService {
public:
    // The reference points into the switches made by InitializeAsync, so it is good only as long
    // as they are. Asking before that throws.
    const ReadOnlyProperty<bool>& MusicEnabled() const override { return GetSwitches().music; }
    const ReadOnlyProperty<bool>& SoundEnabled() const override { return GetSwitches().sound; }
    const ReadOnlyProperty<bool>& VibrationEnabled() const override { return GetSwitches().vibration; }
    Task<> InitializeAsync() override;
    // The switch is looked up before Set is entered, so a call that comes too early throws without
    // logging a change.
    void SetMusicEnabled(bool enabled) override { Set("Music", GetSwitches().music, enabled); }
    void SetSoundEnabled(bool enabled) override { Set("Sound", GetSwitches().sound, enabled); }
    void SetVibrationEnabled(bool enabled) override { Set("Vibration", GetSwitches().vibration, enabled); }

private:
    struct Switches {
        ReactiveProperty<bool> music{true}, sound{true}, vibration{true};
    };

    // A const method can hand out a mutable Switches because the constness of a unique_ptr does
    // not extend to what it points at. This lets the const getters and the setters share one
    // check, in which a null pointer means not yet initialised.
    Switches& GetSwitches() const { return _switches ? *_switches : throw Error("Not initialized"); }
    static void Set(std::string_view name, ReactiveProperty<bool>& flag, bool enabled);

    std::unique_ptr<Switches> _switches;
};

/// A level that is never won or lost.
class TestLevelContext final : public ILevelContext {
public:
    Observable<> OnLose() const override { return _onLose; }
    Observable<> OnWin() const override { return _onWin; }
    void Pause() override { LogInfo("[TestLevelContext] Paused"); }
    void Unpause() override { LogInfo("[TestLevelContext] Unpaused"); }
    Task<> PostLoad() override;

private:
    Subject<> _onLose, _onWin;
};

/// Always on level 1 of "Test roadmap".
class TestLevelController final : public ILevelController {
public:
    const ReadOnlyProperty<std::string>& CurrentRoadmap() const override { return _currentRoadmap; }
    const ReadOnlyProperty<int>& CurrentLevel() const override { return _currentLevel; }
    const ReadOnlyProperty<bool>& IsLastLevelOnRoadmap() const override { return _isLastLevelOnRoadmap; }
    // Lent, not given: the controller still owns the context, which exists from construction on
    // and goes when the controller does.
    ILevelContext* CurrentLevelContext() const override { return _currentLevelContext.get(); }
    Task<> LoadLastOpenedLevel() override;
    Task<> LoadLevel(std::string roadmap, int level) override;
    Task<> LoadNextLevel() override;

private:
    // The load calls leave these as they are: after LoadLevel("A", 5), CurrentLevel still reads 1.
    ReactiveProperty<std::string> _currentRoadmap{"Test roadmap"};
    ReactiveProperty<int> _currentLevel{1};
    ReactiveProperty<bool> _isLastLevelOnRoadmap{false};
    std::unique_ptr<TestLevelContext> _currentLevelContext = std::make_unique<TestLevelContext>();
};

} // namespace testmode
