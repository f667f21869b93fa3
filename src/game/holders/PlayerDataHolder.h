/*
 * Keeps the player's model and the chosen character type, which are set independently of each
 * other. Neither is cleared by a common reset, so each lasts until its setter is called again.
 */
#pragma once

#include "game/Enums.h"
#include "game/Prelude.h"

namespace game {

class IPlayerModel;

/// The player of the current level.
class IPlayerDataHolder {
public:
    virtual ~IPlayerDataHolder() = default;
    /// Null in seek mode.
    virtual const std::shared_ptr<IPlayerModel>& PlayerModel() const = 0;
    virtual void SetPlayerModel(std::shared_ptr<IPlayerModel> playerModel) = 0;
    /// Chosen when the menu is left.
    virtual ECharacterType PlayerCharacterType() const = 0;
    virtual void SetPlayerCharacterType(ECharacterType type) = 0;
};

class PlayerDataHolder final : public IPlayerDataHolder {
public:
    const std::shared_ptr<IPlayerModel>& PlayerModel() const override { return _playerModel; }
    // Passing null is how the model is cleared; the holder then gives up its share in the old one.
    void SetPlayerModel(std::shared_ptr<IPlayerModel> playerModel) override { _playerModel = std::move(playerModel); }
    ECharacterType PlayerCharacterType() const override { return _playerCharacterType; }
    void SetPlayerCharacterType(ECharacterType type) override { _playerCharacterType = type; }

private:
    std::shared_ptr<IPlayerModel> _playerModel;
    // Holds until the first choice is made.
    ECharacterType _playerCharacterType = ECharacterType::Orvik;
};

} // namespace game
