/*
 * Adds folder creation and existence checks to the file system's replace and remove calls.
 */
#include "framework/persistence/FileUtils.h"

namespace framework {

bool FileUtils::CreateDirectoryAndWriteAllText(const std::filesystem::path& path, std::string_view text) const {
    if (!CreateDirectoryForFile(path))
        return false;
    _files.Replace(path, text);
    return true;
}

bool FileUtils::CreateDirectoryForFile(const std::filesystem::path& path) const {
    // A bare name such as "a.json" has no parent path, so the answer is false and no file is
    // written.
    if (!path.has_parent_path())
        return false;
    _files.CreateFolders(path.parent_path());
    return true;
}

bool FileUtils::DeleteFile(const std::filesystem::path& path) const {
    if (!_files.Exists(path))
        return false;
    _files.Remove(path);
    return true;
}

} // namespace framework
