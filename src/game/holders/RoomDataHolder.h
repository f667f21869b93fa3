#pragma once

#include "game/Prelude.h"

namespace ui {
class IChestRoomModel;
}

namespace game {

/// The rooms that the hunter goes through.
class IRoomDataHolder {
public:
    virtual ~IRoomDataHolder() = default;
    /// Counts boxes, and a room may have several: some numbers below it are no room's.
    virtual int RoomsCount() const = 0;
    virtual void SetRoomsCount(int count) = 0;
    virtual const std::shared_ptr<ui::IChestRoomModel>& ChestRoomModel() const = 0;
    virtual void SetChestRoomModel(std::shared_ptr<ui::IChestRoomModel> model) = 0;
};

class RoomDataHolder final : public IRoomDataHolder {
public:
    int RoomsCount() const override { return _roomsCount; }
    void SetRoomsCount(int count) override { _roomsCount = count; }
    const std::shared_ptr<ui::IChestRoomModel>& ChestRoomModel() const override { return _chestRoomModel; }
    void SetChestRoomModel(std::shared_ptr<ui::IChestRoomModel> model) override { _chestRoomModel = std::move(model); }

private:
    int _roomsCount = 0;
    std::shared_ptr<ui::IChestRoomModel> _chestRoomModel;
};

} // namespace game
