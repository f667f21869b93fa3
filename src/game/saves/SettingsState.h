/*
 * Keeps the sound and music switches and saves them when they change. Initialize copies the loaded
 * record into two reactive properties and then watches them; the settings are changed through
 * those properties, as there are no setters. ConvertToJo reads them back for saving.
 */
#pragma once

#include "game/saves/SavedState.h"

namespace game {

/// The record of the "Settings" file.
struct SettingsVo {
    // Both switches start as on when nothing has been saved yet.
    bool soundsEnabled = true;
    bool musicEnabled = true;

    void Persist(auto& field) {
        field("soundsEnabled", soundsEnabled);
        field("musicEnabled", musicEnabled);
    }
};

class ISettingsStateDao : public IDao<SettingsVo> {};

class SettingsStateDao final : public LocalStorageDao<SettingsStateDao, ISettingsStateDao> {
public:
    using LocalStorageDao::LocalStorageDao;
};

/// The saved switches of the settings screen.
class ISettingsState {
public:
    virtual ~ISettingsState() = default;
    virtual ReactiveProperty<bool>& MusicEnabled() = 0;
    virtual ReactiveProperty<bool>& SoundsEnabled() = 0;
};

class SettingsState final : public APersistentData<SettingsVo>, public ISettingsState, public IInitializable {
public:
    SettingsState(ISettingsStateDao& dao, const ICrashChecker& crashChecker) : APersistentData(dao, crashChecker) {}

    void Initialize() override {
        const SettingsVo saved = _dao.Load({});
        _soundsEnabled.SetValue(saved.soundsEnabled);
        _musicEnabled.SetValue(saved.musicEnabled);
        // Watching starts after the loaded values are set, so setting them does not run these
        // handlers.
        _soundsEnabled.Subscribe([this] { SetDirty(); });
        _musicEnabled.Subscribe([this] { SetDirty(); });
    }

    ReactiveProperty<bool>& MusicEnabled() override { return _musicEnabled; }
    ReactiveProperty<bool>& SoundsEnabled() override { return _soundsEnabled; }

private:
    // Sounds come first, as in SettingsVo. Both are bool, so a swapped pair would compile and
    // silently exchange the settings.
    SettingsVo ConvertToJo() override { return {_soundsEnabled.Value(), _musicEnabled.Value()}; }

    ReactiveProperty<bool> _soundsEnabled, _musicEnabled;
};

} // namespace game
