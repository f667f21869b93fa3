#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/navigation/BaseViews.h"
#include "framework/navigation/Controllers.h"
#include "ui/Prelude.h"

namespace engine {
class Animator;
class AudioSource;
struct Material;
} // namespace engine

namespace framework {
class IUiScreenService;
}

namespace game {
class IChestsSettings;
class IProfileState;
class ISettingsState;
class ISoundSettings;
} // namespace game

namespace ui {

class ChestsUIController;
class RewardFromChestUIController;
struct ChestReward;

/// A chest that opens: the chest screen, or without its buttons and counter a part of an offer.
class ChestsUIView final : public ABaseScreen<ChestsUIController> {
public:
    /// Plays the opening with the prize that the chest has given, and runs `onOpen`, if there is one, when the lid is
    /// up, unless the view is gone by then.
    void OpenChest(const ChestReward& prize, std::function<void()> onOpen);
    /// Grows or shrinks the glow around the chest.
    void DOChestScale(float scaleTo) const;
    Task<> Hide(bool instantly) override;

    Button& OpenChestButton() const { return *_openChestButton; }
    Button& BackToMenuButton() const { return *_backToMenuButton; }
    Button& BackToMenuPanelButton() const { return *_backToMenuPanelButton; }
    Text& KeysInfoText() const { return *_keysInfoText; }

    void InjectFrom(Container& container) override;
    void Describe(Fields& fields) override;

private:
    void PlaceHat(const std::string& hatObject, bool whole) const;

    Ref<SceneObject> _effects;
    Ref<Button> _openChestButton;
    Ref<Button> _backToMenuButton;
    Ref<Button> _backToMenuPanelButton;
    Ref<Text> _keysInfoText;
    Ref<Animator> _animatorChest;
    Ref<SceneObject> _treasure; // Switched on as the lid flies up.
    Ref<SceneObject> _hatPrize; // Covers the coins in the chest, and holds a hat that rises as the lid flies up.
    Ref<SceneObject> _hatSeat; // Grows from nothing with the hat in it.
    float _hatScale = 1; // Against the hat's size on a head.
    std::shared_ptr<const Material> _pieceMaterial; // Worn by a hat that needs more chests.
    Ref<AudioSource> _audioSource;
    const ISoundSettings* _soundSettings = nullptr;
    ISettingsState* _settingsState = nullptr;
};

/// Trades keys for chests.
class ChestsUIController final : public AUIScreenController<ChestsUIView> {
public:
    ChestsUIController(const IChestsSettings& chestsDatabase, IProfileState& profileState,
                       RewardFromChestUIController& rewardFromChestUIController, IUiScreenService& uiScreenService)
        : _chestsDatabase(chestsDatabase), _profileState(profileState),
          _rewardFromChestUIController(rewardFromChestUIController), _uiScreenService(uiScreenService) {}

private:
    void OnShow() override;
    void OnKeysCountChanged(int keys);
    void OnOpenChestClick();
    void OpenChestModel(const ChestReward& reward);
    void CloseChestModel();
    void OnBackToMenuClick();
    void Commit();

    const IChestsSettings& _chestsDatabase;
    IProfileState& _profileState;
    RewardFromChestUIController& _rewardFromChestUIController;
    IUiScreenService& _uiScreenService;
    bool _committed = false; // This visit has opened its chest or is on its way out.
};

} // namespace ui
