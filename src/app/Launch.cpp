#include "app/Launch.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "platform/Device.h"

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

} // namespace

EngineOptions LaunchOptions::ForEngine() const {
    EngineOptions options{.seed = seed, .developmentBuild = developmentBuild};
    if (!assetFolder.empty())
        options.assetFolders.front() = assetFolder;
    return options;
}

void Launch(const LaunchOptions& options) {
    platform::Device& device = Use<platform::Device>();
    device.folders =
        options.dataFolder.empty() ? platform::Folders::OfUser() : platform::Folders::Inside(options.dataFolder);
    device.opensOutsidePrograms = options.opensOutsidePrograms;

    if (!options.scene.empty()) {
        LaunchAlone(options.scene);
        return;
    }
    Engine::Current().GetLogger().AddFile(device.folders.data / "game.log");
    Use<Scenes>().Load("scenes/bootstrap");
}

} // namespace app
