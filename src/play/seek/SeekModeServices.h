#pragma once

#include "framework/states/AppStateService.h"
#include "framework/utilities/GameCamera.h"
#include "game/flow/CharacterMovingService.h"
#include "game/holders/HidingBotDataHolder.h"
#include "game/holders/HunterDataHolder.h"
#include "game/holders/HunterProgressDataHolder.h"
#include "game/holders/LevelDataHolder.h"
#include "game/level/DisguisingObjectPositionFindingUtils.h"
#include "game/models/GameProcessModel.h"
#include "game/settings/HunterSettingsDatabase.h"
#include "game/settings/PlayerSettingsDatabase.h"
#include "play/HoldService.h"
#include "ui/input/InputController.h"

namespace play {

/// Wins the match when every bot is caught. There is no other end to it.
class CheckVictorySeekModeService final : public AStateExecuteService {
public:
    CheckVictorySeekModeService(IHidingBotDataHolder& bots, IHunterProgressDataHolder& progress,
                                IAppStateService& appStates)
        : _bots(bots), _progress(progress), _appStates(appStates) {}
    Task<> OnStateEnter() override;

private:
    void OnProgressChanged(int caught);

    IHidingBotDataHolder& _bots;
    IHunterProgressDataHolder& _progress;
    IAppStateService& _appStates;
};

/// Notes that the player is the hunter.
class OpeningHudSeekModeService final : public AStateExecuteService {
public:
    explicit OpeningHudSeekModeService(IGameStateModel& gameState) : _gameState(gameState) {}
    Task<> OnStateEnter() override;

private:
    IGameStateModel& _gameState;
};

/// Has the camera follow the hunter.
class GameplayCameraSeekModeService final : public AStateExecuteService {
public:
    GameplayCameraSeekModeService(ILevelDataHolder& level, IGameCamera& camera, IHunterDataHolder& hunter)
        : _level(level), _camera(camera), _hunter(hunter) {}
    Task<> OnStateEnter() override;

private:
    ILevelDataHolder& _level;
    IGameCamera& _camera;
    IHunterDataHolder& _hunter;
};

/// Lets the joystick move the hunter.
class HunterMovingService final : public ACharacterMovingService {
public:
    HunterMovingService(IInputHandler& input, IGameCamera& camera, IHunterDataHolder& hunter,
                        IHunterSettingsDatabase& settings)
        : ACharacterMovingService(input, camera), _hunter(hunter), _settings(settings) {}

private:
    IVelocityControllableModel& GetModel() const override;
    float GetMovingSpeed() const override { return _settings.Speed(); }

    IHunterDataHolder& _hunter;
    IHunterSettingsDatabase& _settings;
};

/// Has the hunter throw away whatever item he stays by, and cage whoever was under it. He is not steered meanwhile.
class HunterCollisionHandlingService final : public AHoldService {
public:
    HunterCollisionHandlingService(IHunterDataHolder& hunter, IHunterProgressDataHolder& progress,
                                   InputController& input, CircleTimerController& timer)
        : AHoldService(timer), _hunter(hunter), _progress(progress), _input(input) {}
    Task<> OnStateEnter() override;
    void OnStateExit() override;

private:
    void OnTouch(const Ref<Collider>& collider);
    void PickUp(const Ref<IHunterInteractableView>& found);
    void OnThrown(const Ref<IHunterInteractableView>& found);

    IHunterDataHolder& _hunter;
    IHunterProgressDataHolder& _progress;
    InputController& _input;
    bool _processing = false; // A throw is under way.
};

/// Bots sneak to a new place whenever they go off screen, and freeze when they come back on.
class HidingBotMovingWhenNotVisibleService final : public AStateExecuteService {
public:
    HidingBotMovingWhenNotVisibleService(IPlayerSettingsDatabase& settings,
                                         IDisguisingObjectPositionFindingUtils& places, IHidingBotDataHolder& bots)
        : _settings(settings), _places(places), _bots(bots) {}
    Task<> OnStateEnter() override;

private:
    struct Sneaker;

    void OnOutOfSight(const std::shared_ptr<Sneaker>& bot);
    static void OnInSight(const Sneaker& bot);

    IPlayerSettingsDatabase& _settings;
    IDisguisingObjectPositionFindingUtils& _places;
    IHidingBotDataHolder& _bots;
};

} // namespace play
