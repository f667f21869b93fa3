#include "platform/share/ShareSheet.h"

#include "platform/files/NumberedName.h"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// The preference that tells the picture this copy of the game shared last from any other that comes to have its name:
/// its disk, its number there and the moment it was written, as a moment may see a number again that a removed file
/// had, or another disk.
constexpr const char* kLastShared = "shared_picture";

/// Nothing if no plain file has the name. A link is the link's own.
std::optional<std::string> Identity(const fs::path& path) {
    struct stat status{};
    if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return fmt::format("{}/{}/{}.{:09}", status.st_dev, status.st_ino, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

} // namespace

void ShareSheet::Show(const std::string& text, const engine::Bitmap& image,
                      const std::function<void(EShareResult)>& onClosed) {
    fs::path path;
    try {
        const std::vector<std::uint8_t> jpg = image.EncodeJpg();
        RemoveLastShared();
        // Noted before it takes a name, so that a kill can't leave a picture that the next share does not know.
        path = _files.Add(_path, std::string(jpg.begin(), jpg.end()), _drafts, [this](const fs::path& draft) {
            if (const std::optional<std::string> identity = Identity(draft))
                _preferences.SetString(kLastShared, *identity);
        });
    } catch (const std::exception& error) {
        engine::LogWarning("The picture was not shared. {}", error.what());
        onClosed(EShareResult::Failed);
        return;
    }
    if (engine::Use<Device>().opensOutsidePrograms)
        SDL_SetClipboardText(text.c_str());
    onClosed(_opener.OpenPath(path) ? EShareResult::Done : EShareResult::Failed);
}

void ShareSheet::RemoveLastShared() {
    const std::optional<std::string> identity = _preferences.GetString(kLastShared);
    if (!identity)
        return;
    // Only a name that the picture took, while it still leads to the very file that this copy put there: whatever has a
    // name since (another copy's picture, the player's own) is left as it is, and so is any other name the player gave
    // that file to keep it.
    std::error_code failure;
    for (fs::directory_iterator entry(_path.parent_path(), failure), end; !failure && entry != end;
         entry.increment(failure)) {
        if (WantedName(entry->path().filename().string()) == kFile && Identity(entry->path()) == identity) {
            unlink(entry->path().c_str());
            return;
        }
    }
}

} // namespace platform
