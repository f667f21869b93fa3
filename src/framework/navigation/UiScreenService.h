#pragma once

#include "engine/async/TaskQueue.h"
#include "framework/navigation/Loaders.h"

namespace framework {

/// Keeps one screen on display. Requests are carried out one after another.
class IUiScreenService {
public:
    virtual ~IUiScreenService() = default;
    /// Empty when there is none. It changes once a request has been carried out in full.
    virtual const ReadOnlyProperty<Ref<IScreen>>& CurrentScreen() const = 0;

    /// Brings a screen in while the current one goes out. T need only be declared.
    template <class T>
    Task<> ShowScreen(bool showInstantly = false, bool hideIsntantly = false) {
        return Show(TypeId::Of<T>(), [](IScreen&) {}, showInstantly, hideIsntantly);
    }

    /// `screenSetup` gets the view before it shows. If it is already the current screen, nothing else happens.
    template <class T, std::invocable<T&> Setup>
    Task<> ShowScreen(Setup screenSetup, bool showInstantly = false, bool hideIsntantly = false) {
        const auto setup = [screenSetup](IScreen& screen) { screenSetup(dynamic_cast<T&>(screen)); };
        return Show(TypeId::Of<T>(), setup, showInstantly, hideIsntantly);
    }

    virtual Task<> HideCurrentScreen(bool instantly = false) = 0;

    /// Reads a screen ahead, so that the renderer uploads what it shows over the next frames, before it first opens
    /// (see Warmup). For a screen that can open in the middle of play. T need only be declared.
    template <class T>
    void Prepare() {
        Prepare(TypeId::Of<T>());
    }
    virtual void Prepare(TypeId type) = 0;

protected:
    using ScreenSetup = std::function<void(IScreen&)>;
    virtual Task<> Show(TypeId type, ScreenSetup screenSetup, bool showInstantly, bool hideIsntantly) = 0;
};

class UiScreenService final : public IUiScreenService {
public:
    explicit UiScreenService(IUiLoader& uiLoader) : _uiLoader(uiLoader) {}

    const ReadOnlyProperty<Ref<IScreen>>& CurrentScreen() const override { return _currentScreen; }
    Task<> HideCurrentScreen(bool instantly) override;
    void Prepare(TypeId type) override { _uiLoader.PrepareScreen(type); }

private:
    Task<> Show(TypeId type, ScreenSetup screenSetup, bool showInstantly, bool hideIsntantly) override;
    Task<> ShowNow(TypeId type, ScreenSetup screenSetup, bool showInstantly, bool hideIsntantly);
    Task<> HideNow(bool instantly);

    IUiLoader& _uiLoader;
    ReactiveProperty<Ref<IScreen>> _currentScreen;
    std::optional<TypeId> _currentType;
    TaskQueue _requests;
};

} // namespace framework
