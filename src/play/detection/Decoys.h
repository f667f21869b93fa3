#pragma once

#include "game/flow/StateExecuteService.h"
#include "game/holders/LevelDataHolder.h"
#include "game/holders/PlayerDataHolder.h"
#include "game/models/CollectableFactory.h"
#include "game/models/DecoyModel.h"
#include "game/saves/MoneyState.h"
#include "game/settings/DecoysDatabase.h"
#include "play/Prelude.h"
#include "ui/hud/SeekModeDecoyPointersUIController.h"

namespace play {

/// Lays out the level's decoys, for either mode.
class ADecoyService : public AStateExecuteService {
protected:
    ADecoyService(ILevelDataHolder& level, IDecoysDatabase& decoys) : _level(level), _decoys(decoys) {}

    int DecoyCount() const;
    /// Puts a decoy on the point with that index. The models take turns.
    DecoyModel PlaceDecoy(int index) const;

    ILevelDataHolder& _level;

private:
    IDecoysDatabase& _decoys;
};

/// A decoy that the player walks into pays one coin, once, and the hunter hears it.
class HideModeDecoyControlService final : public ADecoyService {
public:
    HideModeDecoyControlService(IMoneyState& money, ILevelDataHolder& level, IDecoysDatabase& decoys,
                                IPlayerDataHolder& player, ICollectableFactory& collectables)
        : ADecoyService(level, decoys), _money(money), _player(player), _collectables(collectables) {}
    Task<> OnStateEnter() override;

private:
    void SetOff(IDecoyView& decoy);

    IMoneyState& _money;
    IPlayerDataHolder& _player;
    ICollectableFactory& _collectables;
};

/// A decoy gives away every bot that walks into it.
class SeekModeDecoyController final : public ADecoyService {
public:
    SeekModeDecoyController(ILevelDataHolder& level, IDecoysDatabase& decoys,
                            SeekModeDecoyPointersUIController& pointers)
        : ADecoyService(level, decoys), _pointers(pointers) {}
    Task<> OnStateEnter() override;

private:
    SeekModeDecoyPointersUIController& _pointers;
};

} // namespace play
