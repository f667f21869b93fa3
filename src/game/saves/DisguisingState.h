#pragma once

#include "game/Enums.h"
#include "game/saves/SavedState.h"

namespace game {

/// The record of the "Disguising" file.
struct DisguisingVo {
    EDisguisingDefaultType current = EDisguisingDefaultType::Box;
    std::vector<EDisguisingDefaultType> availableDisguisingOrdinary;
    std::vector<EDisguisingCampingType> availableDisguisingBig;

    void Persist(auto& field) {
        field("current", current);
        field("availableDisguisingOrdinary", availableDisguisingOrdinary);
        field("availableDisguisingBig", availableDisguisingBig);
    }
};

class IDisguisingStateDao : public IDao<DisguisingVo> {};

class DisguisingStateDao final : public LocalStorageDao<DisguisingVo, IDisguisingStateDao> {
public:
    DisguisingStateDao(const FileUtils& files, std::string_view filename)
        : LocalStorageDao(files, filename, TypeId::Of<DisguisingStateDao>()) {}
};

/// The disguises that the player owns, as item ids. Every disguise is free for now, so no installer binds it.
class IDisguisingState {
public:
    virtual ~IDisguisingState() = default;
    virtual std::int16_t CurrentDisguising() const = 0;
    virtual std::vector<std::int16_t> AvailableItems() const = 0;
    virtual std::vector<std::int16_t> AvailableBigItems() const = 0;
};

class DisguisingState final : public APersistentData<DisguisingVo>, public IDisguisingState, public IInitializable {
public:
    DisguisingState(IDisguisingStateDao& dao, const ICrashChecker& crashChecker) : APersistentData(dao, crashChecker) {}

    void Initialize() override {}

    std::int16_t CurrentDisguising() const override { return static_cast<std::int16_t>(_vo.current); }
    std::vector<std::int16_t> AvailableItems() const override { return Ids(_vo.availableDisguisingOrdinary); }
    std::vector<std::int16_t> AvailableBigItems() const override { return Ids(_vo.availableDisguisingBig); }

private:
    static std::vector<std::int16_t> Ids(const auto& items) {
        std::vector<std::int16_t> ids;
        for (const auto item : items)
            ids.push_back(static_cast<std::int16_t>(item));
        return ids;
    }

    DisguisingVo ConvertToJo() override { return _vo; }

    DisguisingVo _vo;
};

} // namespace game
