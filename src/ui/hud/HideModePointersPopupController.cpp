/*
 * Each frame while the popup is on show, a ray from the player towards the hunter is cut against
 * the side planes of the camera's frustum. The nearest cut tells whether the hunter is in view
 * and, if not, where the marker goes.
 */
#include "ui/hud/HideModePointersPopupController.h"

#include "engine/assets/Fields.h"
#include "engine/reactive/FrameStreams.h"
#include "framework/utilities/GameCamera.h"
#include "game/holders/HunterDataHolder.h"
#include "game/holders/PlayerDataHolder.h"
#include "game/models/HunterModel.h"
#include "game/models/PlayerModel.h"
#include "game/views/HunterView.h"
#include "game/views/PlayerView.h"

namespace ui {

namespace {
const DataTypes<HideModePointersPopup> kDataTypes;
} // namespace

void HideModePointersPopup::Describe(Fields& fields) {
    fields.Required("pointerImage", _pointerImage);
}

void HideModePointersPopupController::OnShow() {
    SetActivePointer(false);
    const SceneObject& hunter = _hunterDataHolder.HunterModel()->View()->Transform();
    // Bound to the hunter as well as to the show, because each update reads the hunter's
    // transform.
    EveryUpdate().Subscribe([this] { OnUpdate(); }).AddTo(BeginShow()).AddTo(hunter);
}

void HideModePointersPopupController::OnUpdate() {
    constexpr float kShareOfWayToEdge = 0.9f;
    const Vector3 player = _playerDataHolder.PlayerModel()->View()->Transform().Position();
    const Vector3 toHunter = _hunterDataHolder.HunterModel()->View()->Transform().Position() - player;
    const Vector3 direction = Normalized(toHunter);
    const Camera& camera = _gameCamera.MainCamera();
    const Frustum frustum = camera.GetFrustum();

    // A side that the ray misses leaves the minimum as it was; if it misses them all, infinity
    // keeps the marker hidden.
    float toEdge = std::numeric_limits<float>::infinity();
    for (const Plane& side : frustum.SidePlanes())
        toEdge = std::min(toEdge, side.Raycast(player, direction).value_or(toEdge));

    // With the hunter 10 away and the edge at 6, the marker shows at 5.4 along the ray; with the
    // edge at 12 it is hidden.
    const bool outOfSight = toEdge <= Length(toHunter);
    SetActivePointer(outOfSight);
    if (outOfSight) {
        const Vector2 pixel = camera.WorldToScreen(player + direction * toEdge * kShareOfWayToEdge);
        View()->PointerImage().Owner().SetPosition(Vector3(pixel, 0));
    }
}

} // namespace ui
