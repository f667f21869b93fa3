#pragma once

#include "platform/Device.h"
#include "platform/files/FileSystem.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>

namespace platform {

/// Small values that outlive the run, by key. A key that is missing or holds another type reads as nothing.
class IPreferences {
public:
    virtual ~IPreferences() = default;
    virtual std::optional<int> GetInt(const std::string& key) const = 0;
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    /// Setters write at once. If that fails it is logged, and the value still holds for this run.
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
};

/// Keeps them as one JSON object in the data folder's "Preferences" file.
class Preferences final : public IPreferences {
public:
    /// In the data folder.
    static constexpr const char* kFile = "Preferences";
    /// Bytes. A few short values are kept, so a larger file is damage, and reading it could hold up the start.
    static constexpr std::size_t kLargestFile = 64 * 1024;

    Preferences(IFileSystem& files, const Folders& folders);
    ~Preferences() override;

    std::optional<int> GetInt(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;

private:
    void Save();

    IFileSystem& _files;
    std::filesystem::path _path;
    std::unique_ptr<nlohmann::ordered_json> _values;
    bool _unreadable = false; // Then the file may still hold something of value, and is left alone.
};

} // namespace platform
