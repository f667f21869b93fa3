#pragma once

#include "framework/navigation/Views.h"

namespace engine {
class ContainerBuilder;
}

namespace framework {

/// Gives the screen service its views, loaded and initialised.
class IUiLoader {
public:
    virtual ~IUiLoader() = default;
    virtual Task<> InitializeAsync(ContainerBuilder& builder) = 0;
    virtual Task<Ref<IScreen>> GetScreen(TypeId type) = 0;
    /// Unloads the screen's scene, unless it is one that is kept for the whole run.
    virtual Task<> ReleaseScreen(TypeId type) = 0;
    /// Reads the screen's file ahead, so that what it shows can be uploaded before it first opens.
    virtual void PrepareScreen(TypeId type) = 0;

    template <class T>
    Task<Ref<T>> GetScreen() {
        co_return (co_await GetScreen(TypeId::Of<T>())).template As<T>();
    }
    template <class T>
    Task<> ReleaseScreen() {
        return ReleaseScreen(TypeId::Of<T>());
    }
};

/// Gives the popup service its views, loaded and initialised.
class IPopupLoader {
public:
    virtual ~IPopupLoader() = default;
    virtual Task<Ref<IPopup>> GetPopup(TypeId type) = 0;
    virtual Task<> ReleasePopup(TypeId type) = 0;
    virtual Task<> InitializeAsync(ContainerBuilder& builder) = 0;

    template <class T>
    Task<Ref<T>> GetPopup() {
        co_return (co_await GetPopup(TypeId::Of<T>())).template As<T>();
    }
    template <class T>
    Task<> ReleasePopup() {
        return ReleasePopup(TypeId::Of<T>());
    }
};

} // namespace framework
