#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/navigation/BaseViews.h"
#include "framework/navigation/Controllers.h"
#include "ui/Prelude.h"

namespace framework {
class IRandomProvider;
class IUiScreenService;
} // namespace framework

namespace game {
struct CostumeData;
class IChestsSettings;
class ICustomizationDatabase;
class ICustomizationState;
class IMoneyState;
} // namespace game

namespace ui {

class CustomizationMenuItemView;
class IChestRandomizeService;
class RewardFromChestUIController;

/// What was in a chest.
class RewardFromChestUIView final : public ABaseScreen<RewardFromChestUIController> {
public:
    SceneObject& ItemViewPanel() const { return *_itemViewPanel; }
    CustomizationMenuItemView& ItemView() const;
    SceneObject& ItemIconContainer() const { return *_itemIconContainer; }
    SceneObject& CoinIconContainer() const { return *_coinIconContainer; }
    Text& MoneyRewardText() const { return *_moneyRewardText; }
    SceneObject& ShineParticleObject() const { return *_shineParticleObject; }
    /// The words for a costume that needs more chests.
    SceneObject& UnfinishedHint() const { return *_unfinishedHint; }
    Button& GetRewardButton() const { return *_getRewardButton; }
    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> _itemViewPanel;
    Ref<CustomizationMenuItemView> _itemView;
    Ref<SceneObject> _itemIconContainer;
    Ref<SceneObject> _coinIconContainer;
    Ref<Text> _moneyRewardText;
    Ref<SceneObject> _shineParticleObject;
    Ref<SceneObject> _unfinishedHint;
    Ref<Button> _getRewardButton;
};

/// Where every chest ends: it grants the reward and shows it.
class RewardFromChestUIController final : public AUIScreenController<RewardFromChestUIView> {
public:
    RewardFromChestUIController(IRandomProvider& randomProvider, const IChestsSettings& chestsDatabase,
                                ICustomizationState& customizationState, IChestRandomizeService& chestRandomizeService,
                                const ICustomizationDatabase& customizationDatabase, IMoneyState& moneyState,
                                IUiScreenService& uiScreenService)
        : _randomProvider(randomProvider), _chestsDatabase(chestsDatabase), _customizationState(customizationState),
          _chestRandomizeService(chestRandomizeService), _customizationDatabase(customizationDatabase),
          _moneyState(moneyState), _uiScreenService(uiScreenService) {}

    /// Replaces the current screen. `onClosing` runs once, when the player has seen the reward, and must lead away.
    void OpenChestAndShowRewardPanel(bool forceDropCostume, std::function<void()> onClosing);

private:
    void OnShow() override;
    Task<> Reward(bool forceDropCostume, std::function<void()> onClosing);
    void ShowRewardPanel(const CostumeData& costume);
    void ShowRewardMoneyPanel(std::uint32_t amount);

    IRandomProvider& _randomProvider;
    const IChestsSettings& _chestsDatabase;
    ICustomizationState& _customizationState;
    IChestRandomizeService& _chestRandomizeService;
    const ICustomizationDatabase& _customizationDatabase;
    IMoneyState& _moneyState;
    IUiScreenService& _uiScreenService;
    Subscription _getRewardButtonDisposable;
};

} // namespace ui
