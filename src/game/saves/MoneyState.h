/*
 * Keeps two coin counters, the saved balance and the unsaved takings of the current match. Add,
 * AddToReward and TryDecreace all pass through Change, which limits the sum and marks the record
 * as dirty, with a separate mark for spending. Nothing here moves the takings into the balance: a
 * caller does that with Add.
 */
#pragma once

#include "game/saves/SavedState.h"

namespace game {

/// The record of the "Money" file.
struct MoneyVo {
    std::uint32_t money = 0;

    void Persist(auto& field) { field("money", money); }
};

class IMoneyStateDao : public IDao<MoneyVo> {};

class MoneyStateDao final : public LocalStorageDao<MoneyStateDao, IMoneyStateDao> {
public:
    using LocalStorageDao::LocalStorageDao;
};

/// The coins that the player owns, and those of the match being played.
class IMoneyState {
public:
    virtual ~IMoneyState() = default;
    virtual const ReadOnlyProperty<std::uint32_t>& Money() const = 0;
    /// Not saved: it reaches the balance only if the match is won.
    virtual ReactiveProperty<std::uint32_t>& MoneyCollectedOnLevel() = 0;
    virtual void Add(std::uint32_t value) = 0;
    virtual void AddToReward(std::uint32_t value) = 0;
    virtual bool Check(std::uint32_t value) const = 0;
    virtual bool TryDecreace(std::uint32_t value) = 0;
};

class MoneyState final : public APersistentData<MoneyVo>, public IMoneyState, public IInitializable {
public:
    MoneyState(IMoneyStateDao& dao, const ICrashChecker& crashChecker) : APersistentData(dao, crashChecker) {}

    void Initialize() override {
        _money.SetValue(_dao.Load({}).money);
        SetDirty();
    }

    const ReadOnlyProperty<std::uint32_t>& Money() const override { return _money; }
    ReactiveProperty<std::uint32_t>& MoneyCollectedOnLevel() override { return _moneyCollectedOnLevel; }

    void Add(std::uint32_t value) override { Change(_money, value); }
    void AddToReward(std::uint32_t value) override { Change(_moneyCollectedOnLevel, value); }
    bool Check(std::uint32_t value) const override { return _money.Value() >= value; }

    bool TryDecreace(std::uint32_t value) override {
        // Needed because the subtraction stops at 0: a balance of 50 would otherwise pay a price
        // of 80 and end at 0.
        if (!Check(value))
            return false;
        // Widened before the minus sign, since an unsigned 32-bit value would wrap to a large
        // positive amount.
        Change(_money, -std::int64_t{value});
        return true;
    }

private:
    // The signed 64-bit amount holds any 32-bit value with either sign. Adding 10 to 4294967290
    // stops at 4294967295. An amount of 0 does not count as spending.
    void Change(ReactiveProperty<std::uint32_t>& coins, std::int64_t amount) {
        AddSaturated(coins, amount);
        if (amount < 0)
            SetDirtyBySpending();
        else
            SetDirty();
    }

    MoneyVo ConvertToJo() override { return {_money.Value()}; }

    ReactiveProperty<std::uint32_t> _money, _moneyCollectedOnLevel;
};

} // namespace game
