/*
 * Moves a chest between closed and open with one tween sequence at a time. Opening and closing
 * both flip a flag first, which turns away repeated calls, and then have Restart finish the old
 * sequence and begin the new one.
 */
#include "ui/chests/ChestRoom.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/tween/TransformTweens.h"

namespace ui {

namespace {

const DataTypes<ChestRoomView, ChestRoomSpawnPoint> kDataTypes;

constexpr float kShakeSeconds = 0.5f;
constexpr float kLidSeconds = 1;
constexpr float kLingerSeconds = 1;

} // namespace

void ChestRoomView::Describe(Fields& fields) {
    fields.Required("chestRoot", _chestRoot);
    fields.Required("chestTop", _chestTop);
    fields("openedChestTopRotationAdd", _openedChestTopRotationAdd, engine::limits::kAngle);
    fields("closedChestTopRotationAdd", _closedChestTopRotationAdd, engine::limits::kAngle);
}

void ChestRoomView::OpenChestAnimation(std::function<void()> onComplete) {
    // The exchange sets the flag and yields its old value, so the first call goes on and a second
    // one stops here.
    if (std::exchange(_isOpened, true))
        return;
    const TweenSequence opening = Restart(std::move(onComplete));
    // The two shakes run together for half a second and the lid turns for one second after them,
    // so the whole takes 1.5 seconds.
    opening.Append(tween::ShakeRotation(*_chestRoot, {.strength = 10, .vibrato = 10}, kShakeSeconds))
        .Join(tween::ShakeScale(*_chestRoot, {.strength = 0.1f, .vibrato = 0}, kShakeSeconds))
        .Append(tween::RotateBy(*_chestTop, _openedChestTopRotationAdd, kLidSeconds));
}

void ChestRoomView::CloseChestAnimation(std::function<void()> onComplete) {
    if (std::exchange(_isOpened, false))
        Restart(std::move(onComplete)).Append(tween::RotateBy(*_chestTop, _closedChestTopRotationAdd, kLidSeconds));
}

void ChestRoomView::Hide() {
    // Tied to this component, because the callback uses `this` and must not run once it is gone.
    Timer(kLingerSeconds).Subscribe([this] { Owner().SetActive(false); }).AddTo(*this);
}

TweenSequence ChestRoomView::Restart(std::function<void()> onComplete) {
    // The lid turns by an amount, not to an angle, so the old turn has to be completed and not
    // just cut. Stopped at 40 of 90 degrees, a closing turn of -90 would leave the lid at -50.
    _sequence.Kill(/*complete=*/true);
    _sequence = tween::Sequence(*this);
    _sequence.OnComplete(std::move(onComplete));
    return _sequence;
}

} // namespace ui
