/*
 * Loads the overlay's scene and passes the view found at its root to the service, which it makes
 * drop that view after the unload. Loading while the handle is set throws, as does unloading while
 * it is empty.
 */
#include "framework/loading/LoadingScreenLoader.h"

#include "framework/scenes/SceneHelper.h"

namespace framework {

Task<> LoadingScreenLoader::LoadAsync() {
    if (_loadingHandle)
        throw Error("View is already loaded");
    try {
        _loadingHandle = co_await Use<Scenes>().LoadAsync(_viewScene);
    } catch (const std::exception& cause) {
        LogError("{}", cause.what());
        throw Error("Can't load loading screen view");
    }
    _service.AttachView(SceneHelper::GetRoot<ILoadingScreenView>(*_loadingHandle));
}

Task<> LoadingScreenLoader::Unload() {
    if (!_loadingHandle)
        throw Error("Attempt to unload view when it wasn't loaded");
    co_await Use<Scenes>().UnloadAsync(_loadingHandle);
    _service.DetachView();
}

} // namespace framework
