#pragma once

#include "framework/navigation/UiScreenService.h"
#include "game/flow/StateExecuteService.h"
#include "game/holders/HidingBotDataHolder.h"
#include "game/holders/HunterGoalsDataHolder.h"
#include "game/holders/LevelDataHolder.h"
#include "game/holders/PlayerDataHolder.h"
#include "game/level/DisguisingObjectPositionFindingUtils.h"
#include "game/saves/CharactersState.h"
#include "game/saves/CustomizationState.h"
#include "game/settings/DisguisingSettingDatabase.h"
#include "game/settings/HidingBotSettingDatabase.h"
#include "play/Prelude.h"

namespace play {

class IBlinkingViewOpenWindowService {};

/// Shuts the hunter's eyes. The screen counts down and starts the search itself.
class BlinkingViewOpenWindowService final : public AStateExecuteService, public IBlinkingViewOpenWindowService {
public:
    explicit BlinkingViewOpenWindowService(IUiScreenService& screens) : _screens(screens) {}
    Task<> OnStateEnter() override;

private:
    IUiScreenService& _screens;
};

/// Turns the player's character, hat and all, into one more bot. From here on the match has no player model.
class ReplacePlayerWithBotService final : public AStateExecuteService {
public:
    ReplacePlayerWithBotService(IHidingBotSettingDatabase& settings, IPlayerDataHolder& player,
                                IHidingBotDataHolder& bots, ICustomizationState& costumes, ICharactersState& characters,
                                ILevelDataHolder& level)
        : _settings(settings), _player(player), _bots(bots), _costumes(costumes), _characters(characters),
          _level(level) {}
    Task<> OnStateEnter() override;

private:
    IHidingBotSettingDatabase& _settings;
    IPlayerDataHolder& _player;
    IHidingBotDataHolder& _bots;
    ICustomizationState& _costumes;
    ICharactersState& _characters;
    ILevelDataHolder& _level;
};

/// Thins out the items with nobody in them.
class RemovingOrdinaryItemService final : public AStateExecuteService {
public:
    RemovingOrdinaryItemService(IHunterGoalsDataHolder& goals, IDisguisingSettingDatabase& settings)
        : _goals(goals), _settings(settings) {}
    Task<> OnStateEnter() override;

private:
    IHunterGoalsDataHolder& _goals;
    IDisguisingSettingDatabase& _settings;
};

/// Once the screen is covered, puts every bot in a new place and a new item, no two alike.
class SettingHidingBotsForSeekModeService final : public AExecuteWithDelayStateService {
public:
    SettingHidingBotsForSeekModeService(ICooldownService& cooldowns, IHidingBotDataHolder& bots,
                                        IDisguisingObjectPositionFindingUtils& places,
                                        IDisguisingSettingDatabase& disguises, ILevelDataHolder& level)
        : AExecuteWithDelayStateService(cooldowns), _bots(bots), _places(places), _disguises(disguises), _level(level) {
    }

private:
    float Delay() const override { return 0.6f; }
    void ExecuteAfterDelay() override;
    DisguiseItem DrawDisguise(std::vector<std::int16_t>& worn) const;

    IHidingBotDataHolder& _bots;
    IDisguisingObjectPositionFindingUtils& _places;
    IDisguisingSettingDatabase& _disguises;
    ILevelDataHolder& _level;
};

} // namespace play
