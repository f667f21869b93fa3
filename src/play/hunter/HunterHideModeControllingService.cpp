#include "play/hunter/HunterHideModeControllingService.h"

namespace play {

Task<> HunterHideModeControllingService::OnStateEnter() {
    _player.PlayerModel()->IsDisguised().SetValue(true);
    _tree = std::make_shared<HunterBehaviourTree>(
        Hunt{_services, _hunter.HunterModel(), _player.PlayerModel(), StateDisposables()});
    _tree->Initialize();
    _services.goals.Shuffle();
    _hunter.HunterModel()->View()->HunterSoundController().PlayStart();
    return {};
}

void HunterHideModeControllingService::OnStateExit() {
    AStateExecuteService::OnStateExit();
    _hunter.HunterModel()->View()->MovingComplete();
    _tree = nullptr;
}

void HunterHideModeControllingService::Tick() {
    // A catch ends the match and drops the tree, so keep it alive for the tick.
    if (const auto tree = _tree)
        tree->Tick();
}

} // namespace play
