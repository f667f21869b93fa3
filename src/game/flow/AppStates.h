#pragma once

#include "framework/navigation/UiScreenService.h"
#include "framework/states/AppStateService.h"
#include "game/Enums.h"
#include "game/Prelude.h"

namespace framework {
class ILoadingScreenService;
class IPopupService;
} // namespace framework

namespace game {

class IGameStateController;
class IProfileState;

/// An app state that stands for one game state: it arranges the screens around the work of that state's services.
class ABaseAppState : public IAppState {
public:
    explicit ABaseAppState(EGameState state) : _state(state) {}
    void Inject(IGameStateController& gameStateController, IUiScreenService& screenService,
                IPopupService& popupService);

    EGameState State() const { return _state; }

    /// Chooses the screen that this and every later entry ends with. T need only be declared.
    template <class T>
    ABaseAppState& SetTargetScreen(bool instantly) {
        _showScreenTask = [this, instantly] { return _screenService->ShowScreen<T>(instantly, instantly); };
        return *this;
    }

    Task<> OnEnterAsync() override;
    Task<> OnExitAsync() override { return {}; }
    Task<> OnPostEnterAsync() override { return {}; }

protected:
    IUiScreenService* _screenService = nullptr;
    IPopupService* _popupService = nullptr;

private:
    IGameStateController* _gameStateController = nullptr;
    EGameState _state;
    std::function<Task<>()> _showScreenTask;
};

/// Builds the next level behind the loading screen, and goes on to the menu by itself.
class AppStateLevelConfiguration final : public ABaseAppState {
public:
    using ABaseAppState::ABaseAppState;
    void Inject(Container& container, ILoadingScreenService& loadingScreenService, IAppStateService& appStateService);

    Task<> OnEnterAsync() override;
    Task<> OnPostEnterAsync() override;

private:
    ILoadingScreenService* _loadingScreenService = nullptr;
    IAppStateService* _appStateService = nullptr;
};

/// The menu, under the coin and key bars.
class AppStateMenu final : public ABaseAppState {
public:
    using ABaseAppState::ABaseAppState;
    Task<> OnEnterAsync() override;
    Task<> OnExitAsync() override;
};

/// Everybody gathers in front of the hunter, and the player may choose to be it.
class AppStateWaitingForChoice final : public ABaseAppState {
public:
    using ABaseAppState::ABaseAppState;
};

/// The head start before the hunt. After a lost match it comes with pointers.
class AppStatePreparingForHideMode final : public ABaseAppState {
public:
    using ABaseAppState::ABaseAppState;
    void Inject(Container& container, IProfileState& profileState);

    Task<> OnEnterAsync() override;

private:
    IProfileState* _profileState = nullptr;
};

/// The player hides.
class AppStatePlayingHideMode final : public ABaseAppState {
public:
    using ABaseAppState::ABaseAppState;
};

/// The hunter shuts its eyes while the bots hide.
class AppStatePreparingForSeekMode final : public ABaseAppState {
public:
    using ABaseAppState::ABaseAppState;
    Task<> OnEnterAsync() override;
};

/// The player hunts.
class AppStatePlayingSeekMode final : public ABaseAppState {
public:
    using ABaseAppState::ABaseAppState;
    Task<> OnEnterAsync() override;
};

/// The win screen, which is up before the victory is counted.
class AppStateWin final : public ABaseAppState {
public:
    using ABaseAppState::ABaseAppState;
    Task<> OnEnterAsync() override;
};

/// From the capture to the restart.
class AppStateGameOver final : public ABaseAppState {
public:
    using ABaseAppState::ABaseAppState;
    Task<> OnEnterAsync() override;
    Task<> OnExitAsync() override;
};

} // namespace game
