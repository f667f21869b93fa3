#include "app/Launch.h"

#include "engine/scene/Scenes.h"
#include "platform/Device.h"

namespace app {

using namespace engine;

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
        Use<Scenes>().Load(options.scene);
        return;
    }
    Engine::Current().GetLogger().AddFile(device.folders.data / "game.log");
    Use<Scenes>().Load("scenes/bootstrap");
}

} // namespace app
