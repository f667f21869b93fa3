#pragma once

#include "framework/Prelude.h"

namespace framework {

/// The overlay that covers the game while something loads.
class ILoadingScreenView {
public:
    virtual ~ILoadingScreenView() = default;
    virtual Task<> Show(const ReadOnlyProperty<int>& loadingObjectsCount) = 0;
    virtual Task<> Hide() = 0;
    virtual void ShowInstantly(const ReadOnlyProperty<int>& loadingObjectsCount) = 0;
    virtual void HideInstantly() = 0;
};

/// Any object, as one that is loading: `StartLoadingAsync(this)`.
struct LoadingTarget {
    template <class T>
    LoadingTarget(const T* object) : identity(object), type(TypeId::Of<T>()) {}

    const void* identity;
    TypeId type;
};

/// Keeps the overlay up for as long as anything is loading.
class ILoadingScreenService {
public:
    virtual ~ILoadingScreenService() = default;
    virtual bool ViewIsAttached() const = 0;
    /// The overlay is up from this moment, until some target has started and finished.
    virtual void AttachView(Ref<ILoadingScreenView> loadingScreenView) = 0;
    virtual void DetachView() = 0;
    virtual Task<> StartLoadingAsync(LoadingTarget target) = 0;
    virtual Task<> FinishLoadingAsync(LoadingTarget target) = 0;
};

class LoadingScreenService final : public ILoadingScreenService {
public:
    bool ViewIsAttached() const override { return static_cast<bool>(_view); }
    void AttachView(Ref<ILoadingScreenView> loadingScreenView) override;
    void DetachView() override { _view = nullptr; }
    Task<> StartLoadingAsync(LoadingTarget target) override;
    Task<> FinishLoadingAsync(LoadingTarget target) override;

private:
    void RequireView() const;

    ReactiveProperty<int> _loadingObjectsCountProperty;
    bool _onScreen = false;
    std::set<const void*> _loaders;
    Ref<ILoadingScreenView> _view;
};

} // namespace framework
