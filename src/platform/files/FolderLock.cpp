#include "platform/files/FolderLock.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

FolderLock::~FolderLock() {
    if (_descriptor >= 0)
        close(_descriptor);
}

bool FolderLock::TryHold(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kFile;
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    // Programs that the game starts must not inherit the lock and keep it after the game has gone; and a pipe in its
    // place must not hold up the start.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (descriptor < 0) {
        const int reason = errno;
        engine::LogWarning("Another copy of the game could use {} at once: can't open {}: {}", folder.string(),
                           path.string(), std::strerror(reason));
        return true;
    }
    // A lock of the open file, not of the process, so that a second hold within one process fails as well.
    int locked = 0;
    do {
        locked = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (const int reason = errno; locked != 0 && reason == EWOULDBLOCK) {
        close(descriptor);
        return false;
    } else if (locked != 0) {
        engine::LogWarning("Another copy of the game could use {} at once: can't lock {}: {}", folder.string(),
                           path.string(), std::strerror(reason));
    }
    if (_descriptor >= 0)
        close(_descriptor);
    _descriptor = descriptor;
    return true;
}

} // namespace platform
