#include "services/advertising/AdAnswer.h"

#include "engine/reactive/FrameStreams.h"

namespace services {

Subscription AwaitAdAnswer(const IAdMediation& mediation, EAdFormat format, const AdAnswers& answers,
                           std::function<void()> onTimeOut) {
    const Bag wait;
    const auto ending = [wait](std::function<void()> action) {
        return [wait, action = std::move(action)] {
            wait.Dispose();
            if (action)
                action();
        };
    };
    for (const auto& [event, action] : answers)
        mediation.On(format, event).Subscribe(ending(action)).AddTo(wait);
    // Unscaled time stands still while an ad is up, so an ad that the player is watching never runs out of it.
    Timer(mediation.AnswerTimeout(), EClock::Unscaled).Subscribe(ending(std::move(onTimeOut))).AddTo(wait);
    return Subscription::OnDispose([wait] { wait.Dispose(); }).AddTo(wait);
}

} // namespace services
