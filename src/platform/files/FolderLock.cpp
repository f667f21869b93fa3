#include "platform/files/FolderLock.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

FolderLock::Hold::Hold(int opened) : _descriptor(opened), _reason(opened < 0 ? errno : 0) {
    // A lock of the open file, not of the process, so that a second hold within one process fails as well.
    while (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) {
            _reason = errno;
            close(std::exchange(_descriptor, -1));
        }
    }
}

FolderLock::Hold::Hold(Hold&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)), _reason(std::exchange(other._reason, -1)) {}

FolderLock::Hold& FolderLock::Hold::operator=(Hold&& other) noexcept {
    std::swap(_descriptor, other._descriptor);
    std::swap(_reason, other._reason);
    return *this;
}

FolderLock::Hold::~Hold() {
    if (_descriptor >= 0)
        close(_descriptor);
}

bool FolderLock::Hold::Taken() const {
    return _reason == EWOULDBLOCK;
}

bool FolderLock::TryHold(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFile;
    // Programs that the game starts must not inherit either lock and keep it after the game has gone.
    Hold onFolder(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (onFolder.Taken())
        return false;
    // Made as earlier versions make it, but never through a link, and a pipe there must not hold up the start.
    Hold onFile(open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644));
    if (onFile.Taken())
        return false;

    if (!onFolder.Held() && !onFile.Held()) {
        engine::LogWarning("Another copy of the game could use {} at once: can't lock it ({}) nor {} ({})",
                           folder.string(), std::strerror(onFolder.Reason()), file.string(),
                           std::strerror(onFile.Reason()));
    } else if (!onFolder.Held()) {
        engine::LogWarning("Only {} keeps other copies of the game out of {}: can't lock the folder itself ({})",
                           file.string(), folder.string(), std::strerror(onFolder.Reason()));
    } else if (!onFile.Held()) {
        engine::LogWarning("An earlier version of the game could use {} at once: can't lock {} ({})", folder.string(),
                           file.string(), std::strerror(onFile.Reason()));
    }
    _onFolder = std::move(onFolder);
    _onFile = std::move(onFile);
    return true;
}

} // namespace platform
