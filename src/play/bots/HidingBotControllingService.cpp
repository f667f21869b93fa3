#include "play/bots/HidingBotControllingService.h"

#include "engine/async/Wait.h"

namespace play {

namespace {
constexpr float kPauseBetweenBots = 0.002f; // Seconds: it keeps their searches for a hiding place in different frames.
}

HidingBotControllingService::HidingBotControllingService(const std::vector<IHidingBotBehaviourStep*>& steps,
                                                         IHidingBotDataHolder& bots)
    : _hidingBotBehaviourSteps(steps.size()), _bots(bots) {
    for (IHidingBotBehaviourStep* step : steps)
        _hidingBotBehaviourSteps.at(static_cast<std::size_t>(step->Step())) = step;
}

Task<> HidingBotControllingService::BotsInit() {
    for (const HidingBot& bot : std::vector(_bots.HidingBotModels())) {
        bot->View()->NameText().Owner().SetActive(true);
        const auto changeOver = [this, bot](EHidingBotBehaviourStep step) {
            StepFor(bot->PrevStep()).OnExit(bot);
            StepFor(step).OnEnter(bot);
        };
        // Subscribing makes the bot choose a place, but what it does next goes unheard. So it chooses again.
        bot->Step().Subscribe(changeOver).AddTo(StateDisposables());
        bot->ChangeStep(EHidingBotBehaviourStep::ChooseDisguisingPoint);
        co_await Delay(kPauseBetweenBots, EClock::Real);
    }
}

void HidingBotControllingService::OnStateExit() {
    AStateExecuteService::OnStateExit();
    for (IHidingBotBehaviourStep* step : _hidingBotBehaviourSteps)
        step->Dispose();
}

IHidingBotBehaviourStep& HidingBotControllingService::StepFor(EHidingBotBehaviourStep step) const {
    return *_hidingBotBehaviourSteps.at(static_cast<std::size_t>(step));
}

} // namespace play
