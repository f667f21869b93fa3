#pragma once

#include "game/Enums.h"
#include "game/saves/SavedState.h"

namespace game {

/// The record of the "Disguising" file: the disguise worn and the ones that can be chosen.
struct DisguisingVo {
    EDisguisingDefaultType current{};
    std::vector<EDisguisingDefaultType> availableDisguisingOrdinary;
    std::vector<EDisguisingCampingType> availableDisguisingBig;

    void Persist(auto& field) {
        field("current", current);
        field("availableDisguisingOrdinary", availableDisguisingOrdinary);
        field("availableDisguisingBig", availableDisguisingBig);
    }
};

class IDisguisingStateDao : public IDao<DisguisingVo> {};

class DisguisingStateDao final : public LocalStorageDao<DisguisingStateDao, IDisguisingStateDao> {
public:
    using LocalStorageDao::LocalStorageDao;
};

/// The disguises by their item ids. No installer binds it, so the game never reads or writes this file.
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

    /// Leaves the record as it was made: this state never loads.
    void Initialize() override {}

    std::int16_t CurrentDisguising() const override { return static_cast<std::int16_t>(_vo.current); }
    std::vector<std::int16_t> AvailableItems() const override { return Ids(_vo.availableDisguisingOrdinary); }
    std::vector<std::int16_t> AvailableBigItems() const override { return Ids(_vo.availableDisguisingBig); }

private:
    DisguisingVo ConvertToJo() override { return _vo; }

    template <class E>
    static std::vector<std::int16_t> Ids(const std::vector<E>& items) {
        std::vector<std::int16_t> ids;
        std::ranges::transform(items, std::back_inserter(ids), [](E item) { return static_cast<std::int16_t>(item); });
        return ids;
    }

    DisguisingVo _vo;
};

} // namespace game
