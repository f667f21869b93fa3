/*
 * Keeps an arrow for the player turned towards the delivery zone. PointFor starts a late-update
 * subscription that runs until the carried object is gone or HidePointer is called. OnStateEnter
 * has to run first, since it creates the arrow that the other methods use.
 */
#include "play/hide/ArrowPointersService.h"

#include "engine/reactive/FrameStreams.h"
#include "game/models/LevelModel.h"
#include "game/models/PlayerModel.h"

namespace play {

namespace {
constexpr float kArrivedWithin = 2; // Metres from the zone.
}

Task<> ArrowPointersService::OnStateEnter() {
    _arrowPointerView = Instantiate(_templates.GetArrowPointerView(), &_player.PlayerModel()->View()->Transform());
    HidePointer();
    return {};
}

void ArrowPointersService::PointFor(Ref<SceneObject> cargo) {
    const auto update = [this, cargo] { cargo ? Aim() : HidePointer(); };
    _updateDisposable.Replace(EveryLateUpdate().Subscribe(update).AddTo(StateDisposables()).AddTo(_arrowPointerView));
    // Without this the arrow would stay as it was until the next late update.
    Aim();
}

void ArrowPointersService::HidePointer() {
    _updateDisposable.Dispose();
    _arrowPointerView->Owner().SetActive(false);
}

void ArrowPointersService::Aim() const {
    const Vector3 way = _level.LevelModel()->GetBonusReceiverZoneView()->Transform().Position() -
                        _player.PlayerModel()->View()->Transform().Position();
    _arrowPointerView->Owner().SetRotation(LookRotation(way));
    // At exactly 2 metres it is hidden, at 2.1 it shows. The subscription goes on meanwhile, so
    // walking off brings it back.
    _arrowPointerView->Owner().SetActive(Length(way) > kArrivedWithin);
}

} // namespace play
