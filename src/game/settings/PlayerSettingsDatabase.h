#pragma once

#include "game/Prelude.h"

namespace game {

/// How fast the player moves, in metres a second.
class IPlayerSettingsDatabase {
public:
    virtual ~IPlayerSettingsDatabase() = default;
    virtual float NormalSpeed() const = 0;
    /// A bot that moves unseen in seek mode goes at half of this.
    virtual float DisguisingSpeed() const = 0;
};

class PlayerSettingsDatabase final : public IPlayerSettingsDatabase {
public:
    float NormalSpeed() const override { return _normalSpeed; }
    float DisguisingSpeed() const override { return _disguisingSpeed; }

    void Describe(Fields& fields);

private:
    float _normalSpeed = 0;
    float _disguisingSpeed = 0;
};

} // namespace game
