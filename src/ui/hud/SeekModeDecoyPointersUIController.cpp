/*
 * The controller turns the way between a decoy and the hunter into screen axes, and the view picks
 * one of four arrows from it and flashes that arrow once. The arrows stay in place and only their
 * alpha changes.
 */
#include "ui/hud/SeekModeDecoyPointersUIController.h"

#include "engine/assets/Fields.h"
#include "framework/utilities/GameCamera.h"
#include "game/holders/HunterDataHolder.h"
#include "game/models/HunterModel.h"
#include "game/views/HunterView.h"

namespace ui {

namespace {
const DataTypes<SeekModeDecoyPointersUIView> kDataTypes;
} // namespace

void SeekModeDecoyPointersUIView::Describe(Fields& fields) {
    fields.Required("leftPointerImage", _leftPointerImage);
    fields.Required("rightPointerImage", _rightPointerImage);
    fields.Required("topPointerImage", _topPointerImage);
    fields.Required("downPointerImage", _downPointerImage);
}

void SeekModeDecoyPointersUIView::Awake() {
    for (const Ref<Image>& arrow : {_leftPointerImage, _rightPointerImage, _topPointerImage, _downPointerImage})
        arrow->SetAlpha(0);
}

void SeekModeDecoyPointersUIView::ShowPointer(Vector3 direction) {
    constexpr float kFadeSeconds = 1;
    const Ref<Image>& across = direction.x > 0 ? _rightPointerImage : _leftPointerImage;
    const Ref<Image>& along = direction.z > 0 ? _downPointerImage : _topPointerImage;
    // The longer axis wins and a tie goes to up or down: {0.8, 0, -0.3} lights the right arrow.
    Image& arrow = std::abs(direction.x) > std::abs(direction.z) ? *across : *along;

    // Completed and not just stopped, so that the arrow before ends at alpha 0 and is not left
    // half lit.
    _flash.Kill(/*complete=*/true);
    _flash =
        tween::Sequence(*this).Append(tween::Fade(arrow, 1, kFadeSeconds)).Append(tween::Fade(arrow, 0, kFadeSeconds));
}

void SeekModeDecoyPointersUIController::ShowPointer(Vector3 fromPos) {
    View()->Owner().SetActive(true);
    const Vector3 toHunter = Normalized(_hunterDataHolder.HunterModel()->View()->Transform().Position() - fromPos);
    const Vector3 turned = Euler(0, Yaw(_gameCamera.MainCamera().Owner().Forward()), 0) * toHunter;
    // The vector runs from the decoy to the hunter, against the way the arrow points; at the
    // camera yaw this is meant for, swapping x and z makes up for that.
    View()->ShowPointer({turned.z, 0, turned.x});
}

} // namespace ui
