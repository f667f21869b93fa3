#pragma once

#include "engine/ui/ScrollView.h"
#include "framework/navigation/BaseViews.h"
#include "framework/navigation/Controllers.h"
#include "ui/customization/CustomizationMenuItemView.h"

#include <map>

namespace framework {
class IUiScreenService;
}

namespace game {
class ICustomizationDatabase;
class ICustomizationState;
class IMoneyState;
} // namespace game

namespace ui {

class CustomizationMenuUIController;

/// Everything that the store's cards are drawn from, for the length of one call.
struct CostumeStock {
    const std::vector<CostumeData>& costumeDatas;
    const CostumeData& curentCostume;
    const ICustomizationDatabase& catalogue;
    CostumeActions actions;
    std::uint32_t balance;
};

/// A shelf of costume cards. The menu's character stays in view above it, and wears what is chosen.
class CustomozationMenuUIView final : public ABaseScreen<CustomizationMenuUIController> {
public:
    void SpawnItems(const CostumeStock& stock);
    void Refresh(const CostumeStock& stock) const;

    Button& CloseButton() const { return *_closeButton; }
    Button& BackToMenuPanelButton() const { return *_backToMenuPanelButton; }
    void Describe(Fields& fields) override;

private:
    static void RefreshDataView(CustomizationMenuItemView& card, const CostumeData& data, const CostumeStock& stock);
    void Update() override;

    Ref<CustomizationMenuItemView> _itemTemplate;
    Ref<SceneObject> _contentTransform;
    Ref<ScrollView> _scrollRect;
    Ref<Button> _closeButton;
    Ref<Button> _backToMenuPanelButton;
    Ref<Image> _leftArrow;
    Ref<Image> _rightArrow;
    // In step with the costume list; "no costume" has an empty slot.
    std::map<EPlayerType, std::vector<Ref<CustomizationMenuItemView>>> _itemViews;
};

/// Sells the costumes that chests have opened, and puts them on and takes them off.
class CustomizationMenuUIController final : public AUIScreenController<CustomozationMenuUIView> {
public:
    CustomizationMenuUIController(const ICustomizationDatabase& customizationDatabase,
                                  ICustomizationState& customizationState, const IMoneyState& moneyState,
                                  IUiScreenService& uiScreenService)
        : _customizationDatabase(customizationDatabase), _customizationState(customizationState),
          _moneyState(moneyState), _uiScreenService(uiScreenService) {}

private:
    void OnShow() override;
    void OnCloseButtonClick();
    void OnBuy(const CostumeData& costume);
    void OnEquip(const CostumeData& costume);
    void OnUnequip(const CostumeData& costume);
    void RefreshItems() { View()->Refresh(Stock()); }
    CostumeStock Stock();

    const ICustomizationDatabase& _customizationDatabase;
    ICustomizationState& _customizationState;
    const IMoneyState& _moneyState;
    IUiScreenService& _uiScreenService;
};

} // namespace ui
