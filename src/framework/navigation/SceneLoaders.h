#pragma once

#include "framework/navigation/Loaders.h"
#include "framework/scenes/SceneCache.h"

namespace framework {

/// A scene cache that exists only once its loader is initialised, and initialises every view that it loads.
template <class TView>
class ViewCache {
public:
    SceneCache<TView>& Create(ContainerBuilder& builder) {
        if (_sceneCache)
            throw Error("Already initialized");
        _sceneCache.emplace(builder).SetOnLoadAction([](TView& view) { return view.Initialize(); });
        return *_sceneCache;
    }

    SceneCache<TView>& Get() { return _sceneCache ? *_sceneCache : throw Error("Not initialized"); }

private:
    std::optional<SceneCache<TView>> _sceneCache;
};

/// A screen loader but for the list of screens, which only the application knows.
class AUiLoader : public IUiLoader {
public:
    Task<> InitializeAsync(ContainerBuilder& builder) final { co_await RegisterScreens(_screens.Create(builder)); }
    Task<Ref<IScreen>> GetScreen(TypeId type) final { co_return co_await _screens.Get().GetSceneController(type); }
    Task<> ReleaseScreen(TypeId type) final { co_await _screens.Get().ReleaseScene(type); }
    void PrepareScreen(TypeId type) final { _screens.Get().PrepareScene(type); }

private:
    /// Also loads the screens that are kept.
    virtual Task<> RegisterScreens(SceneCache<IScreen>& cache) = 0;

    ViewCache<IScreen> _screens;
};

/// A popup loader but for the list of popups.
class APopupLoader : public IPopupLoader {
public:
    Task<Ref<IPopup>> GetPopup(TypeId type) final { return _popups.Get().GetSceneController(type); }
    Task<> ReleasePopup(TypeId type) final { return _popups.Get().ReleaseScene(type); }
    Task<> InitializeAsync(ContainerBuilder& builder) final {
        RegisterPopups(_popups.Create(builder));
        return {};
    }

private:
    virtual void RegisterPopups(SceneCache<IPopup>& cache) = 0;

    ViewCache<IPopup> _popups;
};

} // namespace framework
