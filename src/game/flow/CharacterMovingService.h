#pragma once

#include "game/flow/StateExecuteService.h"

namespace framework {
class IGameCamera;
class IInputHandler;
} // namespace framework

namespace game {

class IVelocityControllableModel;

/// Steers a character by a drag, relative to where the camera looks. A drag of any length means full speed.
class ACharacterMovingService : public AStateExecuteService {
public:
    Task<> OnStateEnter() override;
    void OnStateExit() override;

protected:
    ACharacterMovingService(IInputHandler& inputHandler, IGameCamera& gameCamera)
        : _inputHandler(inputHandler), _gameCamera(gameCamera) {}

    virtual IVelocityControllableModel& GetModel() const = 0;
    /// Metres a second, asked every frame.
    virtual float GetMovingSpeed() const = 0;

private:
    void OnPointerDown();
    void OnPointerUp();
    void OnEveryUpdate();

    IInputHandler& _inputHandler;
    IGameCamera& _gameCamera;
    Subscription _steering; // The step of each frame, while a finger is down.
};

} // namespace game
