#pragma once

#include "framework/persistence/FileUtils.h"
#include "framework/persistence/Json.h"

namespace framework {

/// The file names of the whole-object saves.
class SaveConfiguration {
public:
    const std::string& SettingsSavefile() const { return _settingsSavefile; }
    const std::string& CommonDataSavefile() const { return _commonDataSavefile; }
    void Describe(Fields& fields);

private:
    std::string _settingsSavefile, _moneySavefile, _commonDataSavefile;
};

/// Stores whole records by file name. The caller says what type a file holds; the file never does.
class ISaveService {
public:
    virtual ~ISaveService() = default;

    /// Throws, leaving the old file, if it cannot write.
    template <class T>
    void Save(const T& data, std::string_view filename) {
        SaveText(Json::Serialize(data), filename);
    }

    /// Nothing if the file is missing or is anything but what Save writes for a T.
    template <class T>
    std::optional<T> TryLoad(std::string_view filename) {
        try {
            const std::string text = LoadText(filename);
            T data = Json::Deserialize<T>(text);
            return Json::Serialize(data) == text ? std::optional(data) : std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

private:
    virtual void SaveText(std::string_view text, std::string_view filename) = 0;
    virtual std::string LoadText(std::string_view filename) = 0;
};

class SaveService final : public ISaveService {
public:
    explicit SaveService(const FileUtils& files) : _files(files) {}

private:
    void SaveText(std::string_view text, std::string_view filename) override;
    std::string LoadText(std::string_view filename) override;

    const FileUtils& _files;
};

} // namespace framework
