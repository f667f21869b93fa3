#pragma once

#include "engine/ui/Image.h"
#include "ui/hud/LivePopupController.h"

namespace framework {
class IGameCamera;
}

namespace game {
class IHunterDataHolder;
class IPlayerDataHolder;
} // namespace game

namespace ui {

class HideModePointersPopupController;

/// The hunter's marker.
class HideModePointersPopup final : public ABasePopup<HideModePointersPopupController> {
public:
    Image& PointerImage() const { return *_pointerImage; }
    void Describe(Fields& fields) override;

private:
    Ref<Image> _pointerImage;
};

/// While the hunter is out of sight, keeps its marker near the edge of the screen, on the line from the player to it.
class HideModePointersPopupController final : public ALivePopupController<HideModePointersPopup> {
public:
    HideModePointersPopupController(const IGameCamera& gameCamera, const IPlayerDataHolder& playerDataHolder,
                                    const IHunterDataHolder& hunterDataHolder)
        : _gameCamera(gameCamera), _playerDataHolder(playerDataHolder), _hunterDataHolder(hunterDataHolder) {}

private:
    void OnShow() override;
    void OnUpdate();
    void SetActivePointer(bool state) { View()->PointerImage().Owner().SetActive(state); }

    const IGameCamera& _gameCamera;
    const IPlayerDataHolder& _playerDataHolder;
    const IHunterDataHolder& _hunterDataHolder;
};

} // namespace ui
