/*
 * Bobs an arrow's mesh back and forth without end and, on request, spins the arrow too. The bob
 * moves the mesh object along its local Z while the spin turns the owner, so neither overwrites
 * the other.
 */
#include "game/views/ArrowPointerView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/tween/TransformTweens.h"

namespace game {

namespace {

const DataTypes<ArrowPointerView> kDataTypes;

constexpr float kPointingReach = 2;
constexpr float kSpinningReach = 0.5f;
constexpr float kBobSeconds = 1;

} // namespace

void ArrowPointerView::Awake() {
    BobTo(kPointingReach);
}

void ArrowPointerView::BobTo(float reach) {
    // The running bob has to stop first, or two endless tweens would pull at the same Z.
    _bobbing.Kill();
    _bobbing =
        tween::LocalMove(_meshRenderer->Owner(), EAxis::Z, reach, kBobSeconds).SetLoops(kEndlessLoops, ELoop::Yoyo);
}

void ArrowPointerView::PlayRotation() {
    BobTo(kSpinningReach);
    EveryUpdate()
        .Subscribe([this] {
            // Scaling by the frame time keeps the spin even at any frame rate: a frame of 0.02
            // seconds turns it by 2 degrees.
            Owner().SetLocalRotation(Owner().LocalRotation() * AngleAxis(ROTATION_SPEED * DeltaTime(), kForward));
        })
        .AddTo(*this);
}

void ArrowPointerView::Describe(Fields& fields) {
    fields.Required("meshRenderer", _meshRenderer);
}

} // namespace game
