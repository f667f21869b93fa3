#include "game/views/ArrowPointerView.h"

#include "engine/assets/Fields.h"
#include "engine/tween/TransformTweens.h"

namespace game {

namespace {

const DataTypes<ArrowPointerView> kDataTypes;

constexpr float kPointingReach = 2;
constexpr float kBobSeconds = 1;

} // namespace

void ArrowPointerView::Awake() {
    BobTo(kPointingReach);
}

void ArrowPointerView::BobTo(float reach) {
    _bobbing.Kill();
    _bobbing =
        tween::LocalMove(_meshRenderer->Owner(), EAxis::Z, reach, kBobSeconds).SetLoops(kEndlessLoops, ELoop::Yoyo);
}

void ArrowPointerView::Describe(Fields& fields) {
    fields.Required("meshRenderer", _meshRenderer);
}

} // namespace game
