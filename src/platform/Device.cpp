#include "platform/Device.h"

#include "engine/core/Error.h"
#include "platform/files/FileSystem.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// A variable that is unset, or not an absolute path, is ignored.
std::optional<fs::path> FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (value && fs::path(value).is_absolute())
        return value;
    return std::nullopt;
}

// As a login would set HOME: from the user database, whose entry may be missing or name no absolute folder.
fs::path HomeOfUser() {
    const uid_t user = geteuid();
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> strings(1024);
    while (getpwuid_r(user, &entry, strings.data(), strings.size(), &found) == ERANGE)
        strings.resize(strings.size() * 2);
    if (!found || !fs::path(entry.pw_dir).is_absolute()) {
        throw engine::Error("HOME names no absolute folder and the user database has no home for user {}, so there "
                            "is nowhere to keep the game's progress. Set HOME, or choose a folder with --data-dir",
                            user);
    }
    return entry.pw_dir;
}

// The desktop's list of the user's folders, or nothing if it is missing, too large or not a plain file: a pipe put in
// its place must not hold up the start.
std::string UserFoldersFile(const fs::path& home) {
    constexpr std::size_t kLargest = 64 * 1024;
    const fs::path path = FolderFromEnvironment("XDG_CONFIG_HOME").value_or(home / ".config") / "user-dirs.dirs";
    try {
        return FileSystem().Read(path, kLargest).value_or("");
    } catch (const std::exception&) {
        return {};
    }
}

// The desktop records it in a line such as XDG_PICTURES_DIR="$HOME/Pictures", or "$HOME" for the home itself.
fs::path PicturesFolder(const fs::path& home) {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"", kHome = "$HOME", kInHome = "$HOME/";
    std::istringstream userFolders(UserFoldersFile(home));
    for (std::string line; std::getline(userFolders, line);) {
        if (line.starts_with(kKey) && line.ends_with('"')) {
            const std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
            if (value == kHome)
                return home;
            return home / (value.starts_with(kInHome) ? value.substr(kInHome.size()) : value);
        }
    }
    return home / "Pictures";
}

// The nearest of the folder and those above it that is there, even as a link to nothing, which stands in the way of a
// folder that can't be made.
fs::path NearestThere(const fs::path& folder) {
    fs::path there = fs::absolute(folder);
    for (std::error_code hidden; there != there.root_path() && !fs::exists(fs::symlink_status(there, hidden));)
        there = there.parent_path();
    return there;
}

} // namespace

Folders Folders::OfUser() {
    const std::optional<fs::path> set = FolderFromEnvironment("HOME");
    const fs::path home = set ? *set : HomeOfUser();
    return {FolderFromEnvironment("XDG_DATA_HOME").value_or(home / ".local" / "share") / "fenlowe",
            FolderFromEnvironment("XDG_CACHE_HOME").value_or(home / ".cache") / "fenlowe", PicturesFolder(home)};
}

Folders Folders::Inside(const fs::path& root) {
    return {root, root / "Cache", root / "Pictures"};
}

void Folders::MakeData() const {
    std::error_code failure, hidden;
    fs::create_directories(data, failure);
    if (fs::is_directory(data, hidden))
        return;
    constexpr std::string_view kNowhere =
        "so there is nowhere to keep the game's progress. Choose a folder with --data-dir";
    const fs::path there = NearestThere(data);
    if (there == fs::absolute(data))
        throw engine::Error("The data folder {} is not a folder, {}", data.string(), kNowhere);
    if (!fs::is_directory(there, hidden))
        throw engine::Error("The data folder {} can't be made, as {} is not a folder, {}", data.string(),
                            there.string(), kNowhere);
    throw engine::Error("The data folder {} can't be made in {} ({}), {}", data.string(), there.string(),
                        failure.message(), kNowhere);
}

} // namespace platform
