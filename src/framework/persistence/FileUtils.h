#pragma once

#include "platform/Device.h"
#include "platform/files/FileSystem.h"

namespace framework {

/// The files of the save layer. An operation answers false when it had nothing to work on, and throws when it fails.
class FileUtils {
public:
    /// Bytes. The largest save that the game writes is a few kilobytes, and one this large still reads in a moment, so
    /// a larger one is damage, and reading it could hold up the start for as long as it is large.
    static constexpr std::size_t kLargestFile = 1 << 20;

    FileUtils(platform::IFileSystem& files, const platform::Folders& folders) : _files(files), _folder(folders.data) {}

    /// The place of a file in the persistent data folder.
    std::filesystem::path PathOf(std::string_view filename) const { return _folder / filename; }
    bool Exists(const std::filesystem::path& path) const { return _files.Exists(path); }
    /// The text, or nothing if the file is larger than any save: see kLargestFile. Throws if it cannot be read.
    std::optional<std::string> ReadAllText(const std::filesystem::path& path) const {
        return _files.Read(path, kLargestFile);
    }

    /// The file keeps its old text unless all of the new one is on the disk.
    bool CreateDirectoryAndWriteAllText(const std::filesystem::path& path, std::string_view text) const;
    bool CreateDirectoryForFile(const std::filesystem::path& path) const;
    bool DeleteFile(const std::filesystem::path& path) const;

private:
    platform::IFileSystem& _files;
    std::filesystem::path _folder;
};

} // namespace framework
