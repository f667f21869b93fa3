/*
 * Keeps three on/off switches in a saved record and mirrors each in a reactive property that
 * callers can watch. The save service has to be injected first; InitializeAsync then copies the
 * loaded values into the properties. After that a setter passes the record the saved field, its
 * property and the new value together, and writes neither itself.
 */
#pragma once

#include "framework/persistence/SavedRecord.h"

namespace framework {

/// The switches of the template settings screen. The game's own are a saved state.
class ISettingsService {
public:
    virtual ~ISettingsService() = default;
    virtual const ReadOnlyProperty<bool>& MusicEnabled() const = 0;
    virtual const ReadOnlyProperty<bool>& SoundEnabled() const = 0;
    virtual const ReadOnlyProperty<bool>& VibrationEnabled() const = 0;
    virtual Task<> InitializeAsync() = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual void SetSoundEnabled(bool enabled) = 0;
    virtual void SetVibrationEnabled(bool enabled) = 0;
};

class SettingsService final : public ISettingsService {
public:
    explicit SettingsService(std::string savefile) : _record(std::move(savefile)) {}
    void Inject(ISaveService& saveService) { _saveService = &saveService; }

    const ReadOnlyProperty<bool>& MusicEnabled() const override { return _record.Expose(_musicEnabled); }
    const ReadOnlyProperty<bool>& SoundEnabled() const override { return _record.Expose(_soundEnabled); }
    const ReadOnlyProperty<bool>& VibrationEnabled() const override { return _record.Expose(_vibrationEnabled); }

    Task<> InitializeAsync() override {
        // Dereferences the injected pointer, which is null until Inject has run.
        const SaveData& saved = _record.Load(*_saveService);
        _musicEnabled.SetValue(saved.MusicEnabled);
        _soundEnabled.SetValue(saved.SoundEnabled);
        _vibrationEnabled.SetValue(saved.VibrationEnabled);
        co_return;
    }

    // The member pointer picks the saved field that belongs to this property. All three are bool,
    // so a mismatched pair would still compile.
    void SetMusicEnabled(bool enabled) override { _record.Set(&SaveData::MusicEnabled, _musicEnabled, enabled); }
    void SetSoundEnabled(bool enabled) override { _record.Set(&SaveData::SoundEnabled, _soundEnabled, enabled); }
    void SetVibrationEnabled(bool enabled) override {
        _record.Set(&SaveData::VibrationEnabled, _vibrationEnabled, enabled);
    }

private:
    struct SaveData {
        // A SaveData that nothing has been read into has all three switches on.
        bool MusicEnabled = true, SoundEnabled = true, VibrationEnabled = true;

        void Persist(auto& field) {
            // The strings are separate from the member names, so a member can be renamed while its
            // string stays as it is.
            field("MusicEnabled", MusicEnabled);
            field("SoundEnabled", SoundEnabled);
            field("VibrationEnabled", VibrationEnabled);
        }
    };

    ISaveService* _saveService = nullptr;
    SavedRecord<SaveData> _record;
    ReactiveProperty<bool> _musicEnabled, _soundEnabled, _vibrationEnabled;
};

} // namespace framework
