#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/saves/CostumeData.h"
#include "ui/Prelude.h"

namespace ui {

/// What a press on a card can ask for.
struct CostumeActions {
    std::function<void(const CostumeData&)> onTryEquip, onTryBuy, onTryUnequip;
};

/// A costume's card: its picture fills with colour as chests open it, and then its button sells it and puts it on.
class CustomizationMenuItemView final : public Component {
public:
    void SetIcon(const std::shared_ptr<const Sprite>& sprite);
    void SetData(const CostumeData& costumeData, bool isCurrentCostume, const CostumeActions& actions,
                 std::uint32_t price, bool canAfford);
    void ShowOnlyIcon();
    /// Fills the picture from one count of opening steps to another, counting the percentage up.
    void EInterpolateFilledImageAnimation(const CostumeData& from, const CostumeData& to);

    void Describe(Fields& fields) override;

private:
    void ShowProgress(float share);

    Ref<Image> _filledImage;
    Ref<Image> _bgImage;
    Ref<Text> _progressText;

    // Only a card in the store has the rest.
    Ref<Button> _button;
    Ref<Text> _buttonText;
    std::shared_ptr<const Sprite> _buttonSpriteBuy;
    std::shared_ptr<const Sprite> _buttonSpriteEquip;
    Ref<SceneObject> _closedMark;
    Ref<SceneObject> _priceMark;
    Ref<SceneObject> _wornMark;
    Subscription _buttonDisposable;
};

} // namespace ui
