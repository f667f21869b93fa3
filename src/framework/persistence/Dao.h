#pragma once

#include "framework/persistence/FileUtils.h"
#include "framework/persistence/Json.h"

namespace framework {

/// Storage for one record.
template <class T>
class IDao {
public:
    using Record = T;

    virtual ~IDao() = default;
    virtual bool Exists() const = 0;
    /// Throws, leaving the stored record as it was, if it cannot write.
    virtual void Save(const T& record) = 0;
    /// Never fails: what is missing, corrupt or unreadable gives the default.
    virtual T Load(T defaultValue) = 0;
    virtual void Remove() = 0;
};

/// What a LocalStorageDao does with its file, whatever the record.
class RecordFile {
public:
    /// `owner` is the name that its log lines begin with.
    RecordFile(const FileUtils& files, std::string_view filename, TypeId owner)
        : _files(files), _path(files.PathOf(filename)), _owner(owner) {}

    const std::filesystem::path& Path() const { return _path; }
    bool Exists() const { return _files.Exists(_path); }
    void Remove() const { _files.DeleteFile(_path); }
    void Write(std::string_view text) const;
    /// Hands the file's text, if there is any, to `parse`. A file that it throws on is corrupt, and is deleted.
    void Read(const std::function<void(std::string_view)>& parse);

private:
    const FileUtils& _files;
    std::filesystem::path _path;
    TypeId _owner;
    bool _unreadable = false; // The progress in it may be whole, so it is not overwritten in this run.
};

/// Keeps a record as a JSON file in the data folder. `Interface` is the record's own IDao; `Self` is the class that
/// derives from this one, whose name the file's log lines begin with.
template <class Self, class Interface>
class LocalStorageDao : public Interface {
public:
    using Record = typename Interface::Record;

    // Public, since each DAO takes it as its own with `using`, and the container calls it through that.
    // NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility)
    LocalStorageDao(const FileUtils& files, std::string_view filename) : _file(files, filename, TypeId::Of<Self>()) {}

    bool Exists() const final { return _file.Exists(); }
    void Save(const Record& record) final { _file.Write(Json::Serialize(record)); }
    void Remove() final { _file.Remove(); }

    Record Load(Record defaultValue) override {
        _file.Read([&](std::string_view text) { defaultValue = Json::Deserialize(text, defaultValue); });
        return defaultValue;
    }

private:
    RecordFile _file;
};

} // namespace framework
