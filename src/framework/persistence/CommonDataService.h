/*
 * Keeps two player values in one saved record and exposes them as observable properties. Inject
 * has to come first, then Initialize, which loads the record and copies it into the properties;
 * until then the getters and setters throw through SavedRecord. Each setter saves the whole record
 * before its property changes.
 */
#pragma once

#include "framework/persistence/SavedRecord.h"

namespace framework {

/// What the template knows about the player.
class ICommonDataService {
public:
    virtual ~ICommonDataService() = default;
    virtual const ReadOnlyProperty<bool>& TutorialShown() const = 0;
    /// -1 until it is set.
    virtual const ReadOnlyProperty<int>& PlayerAge() const = 0;
    virtual Task<> Initialize() = 0;
    virtual void SetPlayerAge(int age) = 0;
    virtual void SetTutorialShownStatus(bool isShown) = 0;
};

class CommonDataService final : public ICommonDataService {
public:
    explicit CommonDataService(std::string savefile) : _record(std::move(savefile)) {}
    void Inject(ISaveService& saveService) { _saveService = &saveService; }

    const ReadOnlyProperty<bool>& TutorialShown() const override { return _record.Expose(_tutorialShown); }
    const ReadOnlyProperty<int>& PlayerAge() const override { return _record.Expose(_playerAge); }

    Task<> Initialize() override {
        const SaveData& saved = _record.Load(*_saveService);
        // Observers are told of the loaded value here, with nothing written back to the file.
        _tutorialShown.SetValue(saved.TutorialShown);
        _playerAge.SetValue(saved.PlayerAge);
        co_return;
    }

    void SetPlayerAge(int age) override { _record.Set(&SaveData::PlayerAge, _playerAge, age); }
    void SetTutorialShownStatus(bool isShown) override {
        _record.Set(&SaveData::TutorialShown, _tutorialShown, isShown);
    }

private:
    struct SaveData {
        bool TutorialShown = false;
        int PlayerAge = -1;

        // TryLoad accepts a file only if serializing the result gives the same text, so renaming,
        // adding or reordering a field makes existing files load as defaults. The expected form is
        // {"TutorialShown":true,"PlayerAge":12}.
        void Persist(auto& field) {
            field("TutorialShown", TutorialShown);
            field("PlayerAge", PlayerAge);
        }
    };

    ISaveService* _saveService = nullptr;
    SavedRecord<SaveData> _record;
    ReactiveProperty<bool> _tutorialShown;
    ReactiveProperty<int> _playerAge;
};

} // namespace framework
