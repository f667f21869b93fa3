/*
 * The bar's text follows the saved key count for as long as the popup is on show. A delivered key
 * takes another path: the popup is opened with a callback that places the key image over its spot
 * in the world, flies it to the level counter and hides the popup again. One sequence is kept, so
 * a new flight replaces the one before.
 */
#include "ui/hud/KeysUIController.h"

#include "engine/assets/Fields.h"
#include "engine/tween/TransformTweens.h"
#include "framework/navigation/PopupService.h"
#include "framework/utilities/GameCamera.h"
#include "game/saves/ProfileState.h"

namespace ui {

namespace {
const DataTypes<KeysUIView> kDataTypes;
} // namespace

void KeysUIView::Describe(Fields& fields) {
    fields.Required("keysText", _keysText);
    fields.Required("keysBar", _keysBar);
    fields.Required("keysCollectedOnLevelText", _keysCollectedOnLevelText);
    fields.Required("keyParticle", _keyParticle);
}

void KeysUIController::OnShow() {
    _profileState.KeysCount().Subscribe([this](int keys) { View()->KeysText().SetText(keys); }).AddTo(BeginShow());
}

void KeysUIController::PopupWithAnimation(Vector3 fromPos) {
    _popupService.ShowPopup<KeysUIView>([this, fromPos](KeysUIView& view) { FlyKey(view, fromPos); }).Forget();
}

void KeysUIController::FlyKey(KeysUIView& view, Vector3 fromPos) {
    constexpr float kFlightSeconds = 1;
    constexpr float kShrinkSeconds = 0.5f;
    SceneObject& key = view.KeyParticle();
    Text& counter = view.KeysCollectedOnLevelText();

    // Stopped before the key is touched, so that two flights never move the same object.
    _sequence.Kill();
    // The last flight left the key turned, moved and shrunk to scale 0, so without this reset it
    // would fly unseen.
    key.SetLocalPose(kZero, kNoRotation, kOne);
    key.SetActive(true);
    // The key has been counted before it flies, so the counter is right from the moment it shows.
    counter.SetText(_profileState.KeysRecievedOnCurrentLevel().Value());
    counter.Owner().SetActive(true);
    key.SetPosition(Vector3(Vector2(_gameCamera.MainCamera().WorldToScreen(fromPos)), 0));

    // Move and turn share the first second and the shrinking takes another half, so the popup
    // starts to hide after 1.5 seconds.
    _sequence = tween::Sequence(view)
                    .Append(tween::Move(key, Vector3(counter.GetWidget().ScreenRect().Center(), 0), kFlightSeconds))
                    .Join(tween::RotateBy(key, {0, 0, 360}, kFlightSeconds))
                    .Append(tween::Scale(key, 0, kShrinkSeconds))
                    .OnComplete([this, &key, &counter] {
                        key.SetActive(false);
                        _popupService.HidePopup<KeysUIView>().Forget();
                        counter.Owner().SetActive(false);
                    });
}

} // namespace ui
