#pragma once

#include "framework/navigation/UiScreenService.h"
#include "game/flow/StateExecuteService.h"
#include "game/holders/ScreenshotDataHolder.h"
#include "game/saves/ProfileState.h"
#include "play/Prelude.h"

namespace play {

/// Counts the victory.
class WinService final : public AStateExecuteService {
public:
    explicit WinService(IProfileState& profile) : _profile(profile) {}
    Task<> OnStateEnter() override;

private:
    IProfileState& _profile;
};

/// Shows the hunter's photo once he has taken it, which may be seconds after the catch. If none comes, the game goes
/// on to the game-over screen without it.
class OpeningScreenshotWindowService final : public AStateExecuteService {
public:
    OpeningScreenshotWindowService(ICooldownService& cooldowns, IScreenshotData& screenshot, IUiScreenService& screens)
        : _cooldowns(cooldowns), _screenshot(screenshot), _screens(screens) {}
    Task<> OnStateEnter() override;

private:
    void TryOpenScreenshotWindow();

    ICooldownService& _cooldowns;
    IScreenshotData& _screenshot;
    IUiScreenService& _screens;
    int _emptyPolls = 0;
};

} // namespace play
