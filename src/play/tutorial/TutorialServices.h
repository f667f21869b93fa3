#pragma once

#include "game/holders/HidingBotDataHolder.h"
#include "game/settings/TutorialDatabase.h"
#include "play/hide/BonusReceiverZoneControlService.h"
#include "ui/tutorial/TutorialUIController.h"

namespace play {

/// Stops the game to explain something. Time runs again when the bubble is closed, or at the latest when the state
/// ends.
class ATutorialService : public AStateExecuteService {
protected:
    ATutorialService(IProfileState& profile, ITutorialDatabase& texts, TutorialUIController& bubble)
        : _profile(profile), _texts(texts), _bubble(bubble) {}

    /// Shows the bubbles one after another. Done once the first is up.
    Task<> Explain(std::vector<ETutorialStepType> steps);
    void Pause();

    IProfileState& _profile;

private:
    ITutorialDatabase& _texts;
    TutorialUIController& _bubble;
    Subscription _pause;
};

/// Three bubbles at the start of every match, until one is won.
class TutorialHideService final : public ATutorialService {
public:
    TutorialHideService(IProfileState& profile, ITutorialDatabase& texts, TutorialUIController& bubble)
        : ATutorialService(profile, texts, bubble) {}
    Task<> OnStateEnter() override;
};

/// A bubble at the first cage that the player comes near in a match, until a friend has been saved; and one then.
class TutorialRescueService final : public ATutorialService {
public:
    TutorialRescueService(IProfileState& profile, ITutorialDatabase& texts, TutorialUIController& bubble,
                          IPlayerDataHolder& player, IHidingBotDataHolder& bots, IBonusReceiverZoneControlService& zone)
        : ATutorialService(profile, texts, bubble), _player(player), _bots(bots), _zone(zone) {}
    Task<> OnStateEnter() override;

private:
    bool IsNearCaughtFriend() const;
    void StartFirstTutorialStep();
    void OnCharacterSaving();

    IPlayerDataHolder& _player;
    IHidingBotDataHolder& _bots;
    IBonusReceiverZoneControlService& _zone;
};

} // namespace play
