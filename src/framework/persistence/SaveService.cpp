/*
 * Lists the save file names and moves text between a named file in the data folder and
 * ISaveService's templates, which do the JSON work.
 */
#include "framework/persistence/SaveService.h"

#include "engine/assets/Fields.h"

namespace framework {

void SaveConfiguration::Describe(Fields& fields) {
    fields.Required("settingsSavefile", _settingsSavefile);
    fields.Required("moneySavefile", _moneySavefile);
    fields.Required("commonDataSavefile", _commonDataSavefile);
}

void SaveService::SaveText(std::string_view text, std::string_view filename) {
    if (!_files.CreateDirectoryAndWriteAllText(_files.PathOf(filename), text))
        throw Error("{} is in no folder", filename);
}

std::string SaveService::LoadText(std::string_view filename) {
    auto text = _files.ReadAllText(_files.PathOf(filename));
    // TryLoad catches this, as it does a failed read, and returns nothing, so SavedRecord falls
    // back to defaults.
    return text ? std::move(*text) : throw Error("{} is larger than any save", filename);
}

} // namespace framework
