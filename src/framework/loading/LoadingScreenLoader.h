#pragma once

#include "engine/scene/Scenes.h"
#include "framework/loading/LoadingScreenService.h"

namespace framework {

/// Loads the loading screen's own scene and hands its view to the service.
class ILoadingScreenLoader {
public:
    virtual ~ILoadingScreenLoader() = default;
    virtual Task<> LoadAsync() = 0;
    virtual Task<> Unload() = 0;
};

class LoadingScreenLoader final : public ILoadingScreenLoader {
public:
    LoadingScreenLoader(ILoadingScreenService& service, std::string viewScene)
        : _service(service), _viewScene(std::move(viewScene)) {}

    Task<> LoadAsync() override;
    Task<> Unload() override;

private:
    ILoadingScreenService& _service;
    std::string _viewScene;
    Ref<Scene> _loadingHandle;
};

} // namespace framework
