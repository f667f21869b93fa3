#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "ui/hud/LivePopupController.h"

namespace framework {
class IGameCamera;
class IPopupService;
} // namespace framework

namespace game {
class IProfileState;
}

namespace ui {

class KeysUIController;

/// The key bar.
class KeysUIView final : public ABasePopup<KeysUIController> {
public:
    Text& KeysText() const { return *_keysText; }
    Text& KeysCollectedOnLevelText() const { return *_keysCollectedOnLevelText; }
    SceneObject& KeyParticle() const { return *_keyParticle; }
    void Describe(Fields& fields) override;

private:
    Ref<Text> _keysText;
    Ref<Widget> _keysBar;
    Ref<Text> _keysCollectedOnLevelText;
    Ref<SceneObject> _keyParticle;
};

/// Keeps the key bar showing the saved keys, and flies a delivered one into it.
class KeysUIController final : public ALivePopupController<KeysUIView> {
public:
    KeysUIController(const IProfileState& profileState, const IGameCamera& gameCamera, IPopupService& popupService)
        : _profileState(profileState), _gameCamera(gameCamera), _popupService(popupService) {}

    /// Opens the bar for as long as a key takes to fly to it from that place in the world. Count the key first.
    void PopupWithAnimation(Vector3 fromPos);

private:
    void OnShow() override;
    void FlyKey(KeysUIView& view, Vector3 fromPos);

    const IProfileState& _profileState;
    const IGameCamera& _gameCamera;
    IPopupService& _popupService;
    Tween _sequence;
};

} // namespace ui
