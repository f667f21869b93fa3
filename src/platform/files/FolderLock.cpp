#include "platform/files/FolderLock.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// 0, or why the open file can't be locked now. A lock of the open file, not of the process, so that a second hold
/// within one process fails as well.
int Lock(int descriptor) {
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

void WarnUnlocked(const fs::path& folder, const char* what, int reason) {
    engine::LogWarning("Another copy of the game could use {} at once: can't {} it: {}", folder.string(), what,
                       std::strerror(reason));
}

/// Whether a copy of an earlier version plays in the folder. If none does, its file goes.
bool HeldByAnEarlierVersion(const fs::path& folder) {
    const fs::path path = folder / FolderLock::kEarlierFile;
    std::error_code failure;
    if (!fs::is_regular_file(fs::symlink_status(path, failure)))
        return false; // Something else by that name is none of the game's business.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    const bool held = descriptor >= 0 && Lock(descriptor) == EWOULDBLOCK;
    if (descriptor >= 0)
        close(descriptor);
    if (!held)
        fs::remove(path, failure);
    return held;
}

} // namespace

FolderLock::~FolderLock() {
    if (_descriptor >= 0)
        close(_descriptor);
}

bool FolderLock::TryHold(const fs::path& folder) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    // Programs that the game starts must not inherit the lock and keep it after the game has gone.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        WarnUnlocked(folder, "open", errno);
        return true;
    }
    const int reason = Lock(descriptor);
    if (reason == EWOULDBLOCK || (reason == 0 && HeldByAnEarlierVersion(folder))) {
        close(descriptor);
        return false;
    }
    if (reason != 0)
        WarnUnlocked(folder, "lock", reason);
    if (_descriptor >= 0)
        close(_descriptor);
    _descriptor = descriptor;
    return true;
}

} // namespace platform
