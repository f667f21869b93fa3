/*
 * Reads and writes one record's file, and treats its failures by kind: a file that cannot be read
 * is kept, while one that is too large or does not parse is removed.
 */
#include "framework/persistence/Dao.h"

namespace framework {

void RecordFile::Write(std::string_view text) const {
    // Once _unreadable is set, the && skips the write and nothing is thrown, so callers see a
    // normal return.
    if (!_unreadable && !_files.CreateDirectoryAndWriteAllText(_path, text))
        throw Error("{} is in no folder", _path.string());
}

void RecordFile::Read(const std::function<void(std::string_view)>& parse) {
    std::optional<std::string> text;
    try {
        if (!Exists())
            return;
        text = _files.ReadAllText(_path);
    } catch (const std::exception& error) {
        _unreadable = true;
        LogError("[{}] {}. Playing on defaults, and leaving the file as it is", _owner.Name(), error.what());
        return;
    }
    try {
        if (!text)
            throw Error("More than {} bytes", FileUtils::kLargestFile);
        parse(*text);
    } catch (const std::exception& error) {
        LogError("[{}] {} in {}", _owner.Name(), error.what(), _path.string());
        RunLogged([this] { Remove(); });
    }
}

} // namespace framework
