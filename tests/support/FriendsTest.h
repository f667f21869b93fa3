#pragma once

#include "framework/states/AppStateService.h"
#include "game/flow/AppStates.h"
#include "support/HideMatchTest.h"

namespace tests {

/// A match about the bots and the keys, in which the hunter has no eyes or ears for the player.
class FriendsTest : public HideMatchTest {
protected:
    using EStep = game::EHidingBotBehaviourStep;

    FriendsTest() {
        Tune("detection_cameras", "targetMask", {"Bots"});
        Tune("hide_mode", "timeInStaticForHunterToHear", 1000);
        Tune("hunter", "countCheckingWithoutPlayer", 1000);
        Tune("hunter", "chancePlayerDiscoveringAfterNoise", -1);
    }

    /// Cameras also know the player by the disguise, which exists only once the wait is over.
    void HideDisguiseFromCameras() const { Player().View()->DisguisedComponentCollider()->SetEnabled(false); }

    playtest::World World() const { return playtest::World(*game); }
    /// The first bot in that step, or null.
    game::IHidingBotModel* BotIn(EStep step) const {
        const auto bots = World().Bots();
        const auto found = std::ranges::find(bots, step, [](const auto* bot) { return bot->Step().Value(); });
        return found != bots.end() ? *found : nullptr;
    }
    static engine::Vector3 PositionOf(const game::IHidingBotModel& bot) { return bot.View()->Transform().Position(); }
    bool IsRingShown() const {
        return (World().IsSeeking() ? Hunter().View()->GetCircleTimerView() : Player().View()->GetCircleTimerView())
            .Owner()
            .IsActive();
    }
    bool IsBubbleUp() const { return game->FindWidget("TutorialUIPopup.closePanel").has_value(); }

    template <class State>
    void Request() {
        auto& states = Resolve<framework::IAppStateService>();
        game->Until("the change of state is over", [&] { return !states.InTranzition(); });
        states.GoToStateAsync<State>().Forget();
    }
};

} // namespace tests
