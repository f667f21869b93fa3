#pragma once

#include "engine/ui/Button.h"
#include "framework/navigation/BaseViews.h"
#include "framework/navigation/UiScreenService.h"
#include "framework/states/AppStateService.h"
#include "framework/utilities/Cooldown.h"
#include "game/settings/HunterSettingsDatabase.h"
#include "services/advertising/AdWrapper.h"
#include "ui/Prelude.h"

namespace ui {

class WaitingForChooseUIController;

/// The offer to play the match as the hunter.
class WaitingForChooseUIView final : public ABaseScreen<WaitingForChooseUIController> {
public:
    SceneObject& AdNotLoadedPanel() const { return *_adNotLoadedPanel; }
    Button& PlayAsAHunterButton() const { return *_playAsAHunterButton; }

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> _adNotLoadedPanel;
    Ref<Button> _playAsAHunterButton;
};

/// Shows the hunter button for a part of the waiting phase's countdown, and trades a video for seek mode.
class WaitingForChooseUIController final : public AUIScreenController<WaitingForChooseUIView> {
public:
    WaitingForChooseUIController(IUiScreenService& screenService, ICooldownService& cooldownService,
                                 const IHunterSettingsDatabase& hunterSettings, IAdRewardedVideoWrapper& rewardedVideo,
                                 IAppStateService& appStateService)
        : _screenService(screenService), _cooldownService(cooldownService), _hunterSettings(hunterSettings),
          _rewardedVideo(rewardedVideo), _appStateService(appStateService) {}

    /// The bag holds the countdown. The offer ends with it, and a video watched to its end disposes it.
    Task<> ShowScreen(Bag disposables);
    void Dispose() override;

private:
    void OnShow() override {}
    void DisableHunterModeButtonAfterDelay(const Bag& disposables);
    void ActivateHunterButton(bool state) const;
    void OnPlayAsAHunterClick();

    IUiScreenService& _screenService;
    ICooldownService& _cooldownService;
    const IHunterSettingsDatabase& _hunterSettings;
    IAdRewardedVideoWrapper& _rewardedVideo;
    IAppStateService& _appStateService;
    Bag _timerDisposables;
};

} // namespace ui
