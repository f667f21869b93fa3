#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/navigation/BaseViews.h"
#include "framework/navigation/Controllers.h"
#include "ui/Prelude.h"

namespace framework {
class IGameCamera;
}

namespace game {
class IHunterDataHolder;
}

namespace ui {

class SeekModeDecoyPointersUIController;

/// Four arrows at the edges of the screen, unseen until one flashes.
class SeekModeDecoyPointersUIView final : public ABasePopup<SeekModeDecoyPointersUIController> {
public:
    /// +x is right and +z is down; y is not read.
    void ShowPointer(Vector3 direction);

    void Describe(Fields& fields) override;

private:
    void Awake() override;

    Tween _flash;
    Ref<Image> _leftPointerImage;
    Ref<Image> _rightPointerImage;
    Ref<Image> _topPointerImage;
    Ref<Image> _downPointerImage;
};

/// Points the hunter towards a decoy that a bot has set off.
class SeekModeDecoyPointersUIController final : public AUIPopupController<SeekModeDecoyPointersUIView> {
public:
    SeekModeDecoyPointersUIController(const IGameCamera& gameCamera, const IHunterDataHolder& hunterDataHolder)
        : _gameCamera(gameCamera), _hunterDataHolder(hunterDataHolder) {}

    /// The arrow is true only for the play camera's yaw of 45 degrees.
    void ShowPointer(Vector3 fromPos);

private:
    void OnShow() override {}

    const IGameCamera& _gameCamera;
    const IHunterDataHolder& _hunterDataHolder;
};

} // namespace ui
