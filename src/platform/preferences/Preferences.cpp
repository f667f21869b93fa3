/*
 * Keeps small values in memory as one JSON object, loaded once in the constructor and written out
 * whole by each setter. Getters read only the copy in memory. The way loading fails decides
 * whether later saves may replace the file.
 */
#include "platform/preferences/Preferences.h"

#include "engine/assets/DataNode.h"

#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::ordered_json;

Preferences::Preferences(IFileSystem& files, const Folders& folders)
    : _files(files), _path(folders.data / kFile), _values(std::make_unique<Json>(Json::object())) {
    try {
        if (!_files.Exists(_path))
            return;
        const auto text = _files.Read(_path, kLargestFile);
        if (!text)
            throw engine::DataError("{} holds more than {} bytes", _path.filename().string(), kLargestFile);
        const auto stored = engine::DataNode::Parse(*text, _path.filename());
        if (!stored.IsObject())
            stored.Fail("expected an object");
        *_values = stored.Json();
    } catch (const engine::DataError& error) {
        // _unreadable stays false here, so the next setter replaces the file.
        engine::LogError("Starting with empty preferences. {}", error.what());
    } catch (const std::exception& error) {
        _unreadable = true;
        engine::LogError("Preferences will not be kept. {}", error.what());
    }
}

// Defined here because the header only forward declares the JSON type, which the unique_ptr must
// see whole to delete.
Preferences::~Preferences() = default;

std::optional<int> Preferences::GetInt(const std::string& key) const {
    const auto value = _values->find(key);
    // The comparison as double turns away integers that don't fit an int: 3000000000 would come
    // back as -1294967296.
    if (value == _values->end() || !value->is_number_integer() || value->get<double>() != value->get<int>())
        return std::nullopt;
    return value->get<int>();
}

std::optional<std::string> Preferences::GetString(const std::string& key) const {
    const auto value = _values->find(key);
    if (value == _values->end() || !value->is_string())
        return std::nullopt;
    return value->get<std::string>();
}

void Preferences::SetInt(const std::string& key, int value) {
    (*_values)[key] = value;
    Save();
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    (*_values)[key] = value;
    Save();
}

void Preferences::Save() {
    try {
        // dump belongs inside the try, as it throws on text that isn't valid UTF-8.
        if (!_unreadable)
            _files.Replace(_path, _values->dump());
    } catch (const std::exception& error) {
        engine::LogError("Preferences were not saved. {}", error.what());
    }
}

} // namespace platform
