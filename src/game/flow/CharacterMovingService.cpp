#include "game/flow/CharacterMovingService.h"

#include "engine/async/Wait.h"
#include "engine/reactive/FrameStreams.h"
#include "framework/utilities/GameCamera.h"
#include "framework/utilities/InputHandler.h"
#include "game/models/ModelFacets.h"

namespace game {

Task<> ACharacterMovingService::OnStateEnter() {
    co_await NextFrame();
    _inputHandler.OnPointerDown().Subscribe([this] { OnPointerDown(); }).AddTo(StateDisposables());
    co_await NextFrame();
    _inputHandler.OnPointerUp().Subscribe([this] { OnPointerUp(); }).AddTo(StateDisposables());

    // The joystick may be up before this service is, so a finger that is already down counts from its next move.
    const auto unnoticed = [this](Vector2 drag) { return drag != Vector2(0) && !_steering.IsActive(); };
    _inputHandler.VectorDrag().Where(unnoticed).Subscribe([this] { OnPointerDown(); }).AddTo(StateDisposables());
}

void ACharacterMovingService::OnStateExit() {
    // With the finger still down, the character would run on the spot until the next level.
    if (_steering.IsActive())
        OnPointerUp();
    AStateExecuteService::OnStateExit();
}

void ACharacterMovingService::OnPointerDown() {
    _steering.Replace(EveryUpdate().Subscribe([this] { OnEveryUpdate(); }).AddTo(StateDisposables()));
}

void ACharacterMovingService::OnPointerUp() {
    GetModel().MoveByMotion(kZero);
    _steering.Dispose();
}

void ACharacterMovingService::OnEveryUpdate() {
    const Vector2 drag = _inputHandler.VectorDrag().Value();
    const Quaternion heading = Euler(0, Yaw(_gameCamera.MainCamera().Owner().Forward()), 0);
    const Vector3 direction = Flat(Normalized(heading * Vector3(drag.x, 0, drag.y)));
    GetModel().MoveByMotion(direction * GetMovingSpeed() * DeltaTime());
}

} // namespace game
