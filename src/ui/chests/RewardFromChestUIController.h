#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/navigation/BaseViews.h"
#include "framework/navigation/Controllers.h"
#include "game/saves/CostumeData.h"
#include "ui/Prelude.h"

namespace framework {
class IRandomProvider;
class IUiScreenService;
} // namespace framework

namespace game {
struct CustomizationItem;
class IChestsSettings;
class ICustomizationDatabase;
class ICustomizationState;
class IMoneyState;
} // namespace game

namespace ui {

class CustomizationMenuItemView;
class IChestRandomizeService;
class RewardFromChestUIController;

/// What one chest gave. It is granted the moment the chest is paid for, so that both are saved in one write.
struct ChestReward {
    CostumeData costume; ///< Before its step; id 0 when the chest held coins.
    CostumeData updated; ///< After its step.
    const CustomizationItem* item = nullptr; ///< The costume's entry in the catalogue, if it has one.
    std::uint32_t coins = 0;

    bool IsCoins() const { return costume.id == 0; }
};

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

/// Where every chest ends: it decides and grants the reward, and then shows it.
class RewardFromChestUIController final : public AUIScreenController<RewardFromChestUIView> {
public:
    RewardFromChestUIController(IRandomProvider& randomProvider, const IChestsSettings& chestsDatabase,
                                ICustomizationState& customizationState, IChestRandomizeService& chestRandomizeService,
                                const ICustomizationDatabase& customizationDatabase, IMoneyState& moneyState,
                                IUiScreenService& uiScreenService)
        : _randomProvider(randomProvider), _chestsDatabase(chestsDatabase), _customizationState(customizationState),
          _chestRandomizeService(chestRandomizeService), _customizationDatabase(customizationDatabase),
          _moneyState(moneyState), _uiScreenService(uiScreenService) {}

    /// Rolls the chest and gives what it holds at once: call it in the frame that pays for the chest.
    ChestReward Grant(bool forceDropCostume);
    /// Cuts from the current screen to the reward, already laid out. `onClosing` runs once, when the player has seen
    /// it, and must lead away.
    void ShowReward(const ChestReward& reward, std::function<void()> onClosing);

private:
    void OnShow() override {} // The request that shows the screen lays the reward out before its first frame.
    void Present(const RewardFromChestUIView& view, const ChestReward& reward) const;
    void ShowRewardPanel(const RewardFromChestUIView& view, const ChestReward& reward) const;
    void ShowRewardMoneyPanel(const RewardFromChestUIView& view, std::uint32_t amount) const;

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
