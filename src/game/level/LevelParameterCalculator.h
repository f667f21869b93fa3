#pragma once

#include "game/Prelude.h"

namespace framework {
class IRandomProvider;
}

namespace game {

class ILevelView;
class RoomCollider;

/// Draws random points inside the level's rooms, one room at a time.
class ILevelParameterCalculator {
public:
    virtual ~ILevelParameterCalculator() = default;
    /// The highest room id plus one.
    virtual int RoomsCount() const = 0;
    /// Throws for a level without rooms.
    virtual void CashLevel(const ILevelView& levelView) = 0;
    /// In the current room.
    virtual Vector3 GetRandomPointInsideLevel() = 0;
    /// The turn of the rooms carries on from level to level.
    virtual int GetRoomIDAndSetNext() = 0;
    /// The room that the last point was drawn from, until the turn moves on.
    virtual int CurrentRoomID() const = 0;
};

class LevelParameterCalculator final : public ILevelParameterCalculator {
public:
    explicit LevelParameterCalculator(IRandomProvider& randomProvider) : _randomProvider(randomProvider) {}

    int RoomsCount() const override { return static_cast<int>(_rooms.size()); }
    void CashLevel(const ILevelView& levelView) override;
    Vector3 GetRandomPointInsideLevel() override;
    int GetRoomIDAndSetNext() override { return _roomIDForPoint++; }
    int CurrentRoomID() const override { return _roomIDForPoint; }

private:
    struct Box {
        Ref<RoomCollider> collider;
        float share; ///< Of its room's floor, in percent.
    };

    void ChooseBox(const std::vector<Box>& room);

    IRandomProvider& _randomProvider;
    std::vector<std::vector<Box>> _rooms; // The boxes of each by rising share; equal ones in the level's order.
    Bounds _bounds; // Of the box chosen last.
    int _roomIDForPoint = 0;
};

} // namespace game
