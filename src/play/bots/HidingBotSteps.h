#pragma once

#include "game/holders/HunterGoalsDataHolder.h"
#include "game/level/DisguisingObjectPositionFindingUtils.h"
#include "game/settings/HideModeSettingsDatabase.h"
#include "game/settings/HidingBotSettingDatabase.h"
#include "game/settings/PlayerSettingsDatabase.h"
#include "play/bots/HidingBotControllingService.h"
#include "play/bots/HidingBotsRescueService.h"

namespace play {

/// A step whose subscriptions for a bot end when that bot leaves it.
template <EHidingBotBehaviourStep kStep>
class AHidingBotBehaviourStep : public IHidingBotBehaviourStep {
public:
    EHidingBotBehaviourStep Step() const final { return kStep; }
    void OnExit(const HidingBot& bot) override { _stays.erase(bot.get()); }
    void Dispose() override { _stays.clear(); }

protected:
    const Bag& StayOf(const HidingBot& bot) { return _stays[bot.get()]; }

private:
    std::map<const IHidingBotModel*, Bag> _stays;
};

/// Takes a hiding place in the next room.
class ChooseDisguisingPointHidingBotBehaviourStep final
    : public AHidingBotBehaviourStep<EHidingBotBehaviourStep::ChooseDisguisingPoint> {
public:
    explicit ChooseDisguisingPointHidingBotBehaviourStep(IDisguisingObjectPositionFindingUtils& places)
        : _places(places) {}
    void OnEnter(const HidingBot& bot) override;

private:
    IDisguisingObjectPositionFindingUtils& _places;
};

/// Runs to the first hiding place, undisguised.
class InitMovingHidingBotBehaviourStep final : public AHidingBotBehaviourStep<EHidingBotBehaviourStep::InitMoving> {
public:
    void OnEnter(const HidingBot& bot) override;
};

/// Sits down under the disguise.
class HidingHidingBotBehaviourStep final : public AHidingBotBehaviourStep<EHidingBotBehaviourStep::Hiding> {
public:
    void OnEnter(const HidingBot& bot) override;
};

/// Is one of the hunter's goals for a while, and then moves on if the coast is clear.
class WaitingHidingBotBehaviourStep final : public AHidingBotBehaviourStep<EHidingBotBehaviourStep::Waiting> {
public:
    WaitingHidingBotBehaviourStep(IHunterGoalsDataHolder& goals, ICooldownService& cooldowns, IHunterDataHolder& hunter,
                                  IHidingBotSettingDatabase& settings, IHideModeSettingsDatabase& times)
        : _goals(goals), _cooldowns(cooldowns), _hunter(hunter), _settings(settings), _times(times) {}
    void OnEnter(const HidingBot& bot) override;
    void OnExit(const HidingBot& bot) override;
    void Dispose() override;

private:
    void Wait(const HidingBot& bot);
    bool MayLeave(const HidingBot& bot) const;

    IHunterGoalsDataHolder& _goals;
    ICooldownService& _cooldowns;
    IHunterDataHolder& _hunter;
    IHidingBotSettingDatabase& _settings;
    IHideModeSettingsDatabase& _times;
    std::map<const IHidingBotModel*, HunterGoal> _hunterGoals;
};

/// Sneaks to another hiding place, and drops on the spot if it sees the hunter.
class MovingBotBehaviourStep final : public AHidingBotBehaviourStep<EHidingBotBehaviourStep::Moving> {
public:
    MovingBotBehaviourStep(IDisguisingObjectPositionFindingUtils& places, IHunterDataHolder& hunter,
                           IDetectingCameraSettingsDatabase& sight, IHidingBotSettingDatabase& settings)
        : _places(places), _hunter(hunter), _sight(sight), _settings(settings) {}
    void OnEnter(const HidingBot& bot) override;
    void OnExit(const HidingBot& bot) override;

private:
    bool SeesHunter(const SceneObject& body) const;

    IDisguisingObjectPositionFindingUtils& _places;
    IHunterDataHolder& _hunter;
    IDetectingCameraSettingsDatabase& _sight;
    IHidingBotSettingDatabase& _settings;
};

/// Waits to be freed. The cage is put up by whoever caught it.
class CapturedHidingBotBehaviourStep final : public AHidingBotBehaviourStep<EHidingBotBehaviourStep::Captured> {
public:
    explicit CapturedHidingBotBehaviourStep(IHidingBotsRescueService& rescue) : _rescue(rescue) {}
    void OnEnter(const HidingBot& bot) override { _rescue.AddCapturedBot(bot); }
    void OnExit(const HidingBot& bot) override { bot->View()->ActivateCage(false); }

private:
    IHidingBotsRescueService& _rescue;
};

/// Trots after the player, in disguise again.
class FollowPlayerHidingBotBehaviourStep final : public AHidingBotBehaviourStep<EHidingBotBehaviourStep::FollowPlayer> {
public:
    FollowPlayerHidingBotBehaviourStep(IPlayerDataHolder& player, IPlayerSettingsDatabase& settings)
        : _player(player), _settings(settings) {}
    void OnEnter(const HidingBot& bot) override;

private:
    IPlayerDataHolder& _player;
    IPlayerSettingsDatabase& _settings;
};

/// Is in the hands of the delivery zone.
class SavedHidingBotBehaviourStep final : public AHidingBotBehaviourStep<EHidingBotBehaviourStep::Saved> {
public:
    void OnEnter(const HidingBot&) override {}
};

} // namespace play
