#pragma once

#include "platform/Device.h"
#include "platform/files/FileSystem.h"

namespace framework {

/// The files of the save layer. An operation answers false when it had nothing to work on, and throws when it fails.
class FileUtils {
public:
    FileUtils(platform::IFileSystem& files, const platform::Folders& folders) : _files(files), _folder(folders.data) {}

    /// The place of a file in the persistent data folder.
    std::filesystem::path PathOf(std::string_view filename) const { return _folder / filename; }
    bool Exists(const std::filesystem::path& path) const { return _files.Exists(path); }
    std::string ReadAllText(const std::filesystem::path& path) const { return _files.Read(path); }

    /// The file keeps its old text unless all of the new one is on the disk.
    bool CreateDirectoryAndWriteAllText(const std::filesystem::path& path, std::string_view text) const;
    bool CreateDirectoryForFile(const std::filesystem::path& path) const;
    bool DeleteFile(const std::filesystem::path& path) const;

private:
    platform::IFileSystem& _files;
    std::filesystem::path _folder;
};

} // namespace framework
