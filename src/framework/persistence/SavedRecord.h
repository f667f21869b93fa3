#pragma once

#include "framework/persistence/SaveService.h"

namespace framework {

/// A record that is loaded once and saved whole on every change.
template <class SaveData>
class SavedRecord {
public:
    explicit SavedRecord(std::string savefile) : _savefile(std::move(savefile)) {}

    const SaveData& Load(ISaveService& saveService) {
        if (_saveService)
            throw Error("Already initialized");
        _saveService = &saveService;
        return _saveData = saveService.TryLoad<SaveData>(_savefile).value_or(SaveData{});
    }

    /// The property, which may be read only once the record is loaded.
    template <class T>
    const ReadOnlyProperty<T>& Expose(const ReactiveProperty<T>& property) const {
        RequireLoaded();
        return property;
    }

    /// Changes the field, saves, and only then tells the property.
    template <class T>
    void Set(T SaveData::* field, ReactiveProperty<T>& property, T value) {
        RequireLoaded();
        _saveData.*field = value;
        _saveService->Save(_saveData, _savefile);
        property.SetValue(value);
    }

private:
    void RequireLoaded() const {
        if (!_saveService)
            throw Error("Not initialized");
    }

    std::string _savefile;
    ISaveService* _saveService = nullptr;
    SaveData _saveData;
};

} // namespace framework
