#include "engine/core/CappedFile.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Never through a link; a pipe opened without waiting fails when nobody reads it, and is refused when someone does.
constexpr int kOpenFlags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
constexpr mode_t kMode = 0644;

/// What opening says of a link (with O_NOFOLLOW), a folder, and a pipe that nobody reads.
bool IsNotAPlainFile(int reason) {
    return reason == ELOOP || reason == EISDIR || reason == ENXIO;
}

/// All zero when the system cannot say.
struct stat StatusOf(int descriptor) {
    struct stat status{};
    if (fstat(descriptor, &status) != 0)
        return {};
    return status;
}

} // namespace

CappedFile::CappedFile(fs::path path, fs::path older, std::uintmax_t largest)
    : _path(std::move(path)), _older(std::move(older)), _largest(largest) {}

CappedFile::~CappedFile() {
    Close();
}

void CappedFile::Open() {
    if (IsOpen())
        return;
    std::error_code ignored; // Opening says what is wrong with the folder.
    fs::create_directories(_path.parent_path(), ignored);
    OpenTheName();
    if (StatusOf(_descriptor).st_nlink == 1)
        return;
    // Someone keeps the file under another name too, a player saving the log for a report, say, or a planted link to
    // a file of theirs. It is theirs, then: the game gives its own name up to them, which takes nothing from the file,
    // and starts a new one there. Where the folder can't be changed, nothing is written at all.
    const bool givenUp = HasTheName() && unlink(_path.c_str()) == 0;
    Close();
    if (givenUp)
        OpenTheName();
    if (!givenUp || StatusOf(_descriptor).st_nlink > 1) {
        Close();
        throw Error("{} is not the game's own: the file has other names too", _path.string());
    }
}

void CappedFile::OpenTheName() {
    const int descriptor = open(_path.c_str(), kOpenFlags, kMode);
    if (descriptor < 0) {
        const int reason = errno;
        if (IsNotAPlainFile(reason))
            throw Error("{} is not a plain file", _path.string());
        throw std::system_error(reason, std::generic_category(), fmt::format("Can't open {}", _path.string()));
    }
    // What was opened is checked, not what has the name now, so nothing can be swapped in between.
    _descriptor = descriptor;
    if (!S_ISREG(StatusOf(_descriptor).st_mode)) {
        Close();
        throw Error("{} is not a plain file", _path.string());
    }
}

bool CappedFile::Append(std::string_view bytes) {
    // Moved aside, removed, replaced or given a second name since it was opened, the file is the player's now: it is
    // left as it is, and the name is opened afresh.
    if (IsOpen() && !IsOwn())
        Close();
    if (!TryOpen())
        return false;
    const auto size = static_cast<std::uintmax_t>(StatusOf(_descriptor).st_size);
    if (size > 0 && size + bytes.size() > _largest)
        StartAfresh();
    return IsOpen() && Write(bytes);
}

bool CappedFile::IsOwn() const {
    return StatusOf(_descriptor).st_nlink == 1 && HasTheName();
}

bool CappedFile::HasTheName() const {
    const struct stat opened = StatusOf(_descriptor);
    struct stat named{}; // A link at the name is looked at itself, not followed.
    return lstat(_path.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

bool CappedFile::TryOpen() {
    try {
        Open();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void CappedFile::StartAfresh() {
    // Renaming never follows a link: whatever had the older name is replaced, and whatever has the file's name is moved
    // whole. That is the file itself, found there a moment ago, unless something was put at the name in between.
    if (std::rename(_path.c_str(), _older.c_str()) == 0) {
        Close();
        TryOpen();
        return;
    }
    // The older name is a folder, or the folder cannot be changed: the file keeps to its size by starting over, which
    // loses the older lines rather than all the ones to come. It is looked at again first, as only the game's own file
    // may be emptied.
    if (!IsOwn() || ftruncate(_descriptor, 0) != 0)
        Close();
}

bool CappedFile::Write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

void CappedFile::Close() {
    if (IsOpen())
        close(std::exchange(_descriptor, -1));
}

} // namespace engine
