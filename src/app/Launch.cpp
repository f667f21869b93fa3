#include "app/Launch.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "framework/persistence/StateNames.h"
#include "platform/Device.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedName.h"
#include "platform/preferences/Preferences.h"
#include "platform/share/ShareSheet.h"
#include "ui/screenshot/PhotoName.h"

#include <fmt/ranges.h>

namespace app {

using namespace engine;

namespace {

/// The scene is a key of the catalogue or the path of a file.
void LaunchAlone(const std::string& scene) {
    Assets& assets = Use<Assets>();
    if (!assets.Exists(assets.PathOfKey(scene) + ".json")) {
        throw Error("there is no scene named {}. These can be started alone: {}", scene,
                    fmt::join(assets.KeysWithLabel("Standalone"), ", "));
    }
    Use<Scenes>().Load(scene);
}

/// Whether the game writes a file of that name in its data folder, or drafts one there: its saves, its preferences, and
/// the photos for the album and for sharing, under the names they want or those that a number gives them.
bool IsGameFile(std::string_view name) {
    const std::string photo = platform::WantedName(name);
    return std::ranges::find(framework::StateNames::kAll, name) != framework::StateNames::kAll.end() ||
           name == platform::Preferences::kFile || ui::IsPhotoName(photo) || photo == platform::ShareSheet::kFile;
}

} // namespace

EngineOptions LaunchOptions::ForEngine() const {
    EngineOptions options{.seed = seed, .developmentBuild = developmentBuild};
    if (!assetFolder.empty())
        options.assetFolders.front() = assetFolder;
    return options;
}

void OpenDataFolder(const LaunchOptions& options) {
    platform::Device& device = Use<platform::Device>();
    device.folders =
        options.dataFolder.empty() ? platform::Folders::OfUser() : platform::Folders::Inside(options.dataFolder);
    device.opensOutsidePrograms = options.opensOutsidePrograms;
    if (!options.scene.empty())
        return; // A scene started alone writes nothing, so it may share the folder.

    device.folders.MakeData();
    auto lock = std::make_unique<platform::FolderLock>();
    if (!lock->TryHold(device.folders.data)) {
        throw Error("Another copy is already running with the data folder {}. Only one copy can play there at a time, "
                    "so this one closes without touching it",
                    device.folders.data.string());
    }
    device.dataLock = std::move(lock);
    Engine::Current().GetLogger().AddFile(device.folders.data / "game.log");
    platform::ClearDrafts(device.folders.data, IsGameFile); // Held, so no other copy is writing one there.
}

void Launch(const LaunchOptions& options) {
    if (Use<platform::Device>().folders.data.empty())
        throw Error("The data folder must be opened before the game");
    if (options.scene.empty())
        Use<Scenes>().Load("scenes/bootstrap");
    else
        LaunchAlone(options.scene);
}

} // namespace app
