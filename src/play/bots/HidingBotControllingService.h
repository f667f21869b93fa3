#pragma once

#include "game/flow/StateExecuteService.h"
#include "game/holders/HidingBotDataHolder.h"
#include "game/models/HidingBotModel.h"
#include "play/Prelude.h"

namespace play {

using HidingBot = std::shared_ptr<IHidingBotModel>;

/// What bots do in one step of their life. One object serves all of them; Dispose stops it for all, with no exits.
class IHidingBotBehaviourStep : public IDisposable {
public:
    virtual EHidingBotBehaviourStep Step() const = 0;
    virtual void OnEnter(const HidingBot& bot) = 0;
    virtual void OnExit(const HidingBot& bot) = 0;
};

class IHidingBotControllingService {};

/// Sends the bots off to hide, and turns each change of a bot's step into an exit and an entry.
class HidingBotControllingService final : public AStateExecuteService, public IHidingBotControllingService {
public:
    HidingBotControllingService(const std::vector<IHidingBotBehaviourStep*>& steps, IHidingBotDataHolder& bots);
    Task<> OnStateEnter() override { return BotsInit(); }
    void OnStateExit() override;

private:
    Task<> BotsInit();
    IHidingBotBehaviourStep& StepFor(EHidingBotBehaviourStep step) const;

    std::vector<IHidingBotBehaviourStep*> _hidingBotBehaviourSteps; // By step value.
    IHidingBotDataHolder& _bots;
};

} // namespace play
