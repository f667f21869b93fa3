#include "platform/Device.h"

#include <cstdlib>
#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path FolderFromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : fallback;
}

// The desktop records it in a line such as XDG_PICTURES_DIR="$HOME/Pictures".
fs::path PicturesFolder(const fs::path& home) {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"", kHome = "$HOME/";
    std::ifstream userFolders(FolderFromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(userFolders, line);) {
        if (line.starts_with(kKey) && line.ends_with('"')) {
            const std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
            return home / (value.starts_with(kHome) ? value.substr(kHome.size()) : value);
        }
    }
    return home / "Pictures";
}

} // namespace

Folders Folders::OfUser() {
    const fs::path home = FolderFromEnvironment("HOME", ".");
    return {FolderFromEnvironment("XDG_DATA_HOME", home / ".local" / "share") / "fenlowe",
            FolderFromEnvironment("XDG_CACHE_HOME", home / ".cache") / "fenlowe", PicturesFolder(home)};
}

Folders Folders::Inside(const fs::path& root) {
    return {root, root / "Cache", root / "Pictures"};
}

} // namespace platform
