/*
 * Provides an idle app state and one that wraps a popup between two states. For the popup state,
 * the set-up action stores type-erased steps for showing, hiding and moving on. Entering shows the
 * popup and subscribes to its closing, the closing requests the next state, and that change in
 * turn runs the exit, which hides the popup.
 */
#pragma once

#include "framework/navigation/PopupService.h"
#include "framework/persistence/CommonDataService.h"
#include "framework/states/AppStateService.h"
#include "framework/utilities/DisposablesCache.h"

namespace framework {

/// An app state that does nothing.
class AppStateBootstrap final : public IAppState {
public:
    Task<> OnEnterAsync() override { return {}; }
    Task<> OnExitAsync() override { return {}; }
    Task<> OnPostEnterAsync() override { return {}; }
};

/// Shows one popup and, when that is closed, moves on to another state. Choose both in the request's set-up action.
class AppStatePopup final : public IAppState {
public:
    void Inject(IPopupService& popupService, IAppStateService& appStateService, ICommonDataService& commonDataService) {
        _popupService = &popupService;
        _appStateService = &appStateService;
        _commonDataService = &commonDataService;
    }

    template <class T>
    AppStatePopup& SetPopup() {
        // The popup type is known only here, so both steps are captured together. They stay set
        // for later entries until another call replaces them.
        _showPopupTask = [this] { return _popupService->ShowPopup<T>(); };
        _hidePopupTask = [this] { return _popupService->HidePopup<T>(); };
        return *this;
    }

    template <class T>
    AppStatePopup& SetNextState(std::function<void(T&)> stateSetup = {}) {
        // The set-up action is copied into the closure because it is used only later, when the
        // popup closes.
        _postPopupCloseTask = [this, stateSetup] { return _appStateService->GoToStateAsync<T>(stateSetup); };
        return *this;
    }

    Task<> OnEnterAsync() override {
        // The hide step needs no check of its own, as SetPopup sets it along with the show step.
        if (!_showPopupTask || !_postPopupCloseTask)
            throw Error("AppStatePopup needs a popup and a next state");
        _currentPopup = co_await _showPopupTask();
        _disposablesCache.Add(_currentPopup->OnClosed().First().Subscribe([this] { _postPopupCloseTask().Forget(); }));
    }

    Task<> OnExitAsync() override {
        // Dropped before hiding, so that a close signal caused by the hiding itself cannot request
        // the next state again.
        _disposablesCache.DisposeAll();
        return _hidePopupTask();
    }

    Task<> OnPostEnterAsync() override { return {}; }

private:
    IPopupService* _popupService = nullptr;
    IAppStateService* _appStateService = nullptr;
    ICommonDataService* _commonDataService = nullptr; // Injected with the others, though no popup flow reads it.
    std::function<Task<Ref<IPopup>>()> _showPopupTask;
    std::function<Task<>()> _hidePopupTask, _postPopupCloseTask;
    Ref<IPopup> _currentPopup;
    DisposablesCache _disposablesCache;
};

} // namespace framework
