#pragma once

#include "engine/core/Enum.h"
#include "testmode/Prelude.h"

// The template's play money. Nothing here has to do with real money, or with the game's coins.
namespace testmode {

enum class ECurrencyType : std::int32_t { Gold, Crystalls };

/// A balance for each currency.
class IPaymentService {
public:
    virtual ~IPaymentService() = default;
    virtual const ReadOnlyProperty<int>& GetCurrency(ECurrencyType type) = 0;
    virtual void IncreaseCurrency(ECurrencyType type, int value) = 0;
    virtual void DecreaseCurrency(ECurrencyType type, int value) = 0;
    virtual Task<> Initialize() = 0;
};

/// Balances in memory that start at 100 and may go below 0.
class TestPaymentService final : public IPaymentService {
public:
    const ReadOnlyProperty<int>& GetCurrency(ECurrencyType type) override { return Balance(type); }
    void IncreaseCurrency(ECurrencyType type, int value) override { Change(type, value, 1); }
    void DecreaseCurrency(ECurrencyType type, int value) override { Change(type, value, -1); }

    Task<> Initialize() override {
        if (!_currencies.empty())
            throw Error("Already initialized");
        for (const ECurrencyType type : EnumValues<ECurrencyType>())
            _currencies.try_emplace(type, 100);
        return {};
    }

private:
    ReactiveProperty<int>& Balance(ECurrencyType type) {
        return _currencies.empty() ? throw Error("Not initialized") : _currencies.at(type);
    }

    void Change(ECurrencyType type, int value, std::int64_t sign) {
        ReactiveProperty<int>& balance = Balance(type);
        if (value < 0)
            throw Error("Value < 0");
        balance.SetValue(
            static_cast<int>(std::clamp<std::int64_t>(balance.Value() + sign * value, INT32_MIN, INT32_MAX)));
    }

    std::map<ECurrencyType, ReactiveProperty<int>> _currencies;
};

/// For a project that does have currencies to fill in. Every member throws.
class PaymentService final : public IPaymentService {
public:
    const ReadOnlyProperty<int>& GetCurrency(ECurrencyType) override { Refuse(); }
    void IncreaseCurrency(ECurrencyType, int) override { Refuse(); }
    void DecreaseCurrency(ECurrencyType, int) override { Refuse(); }
    Task<> Initialize() override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw Error("Not implemented"); }
};

/// What a level pays.
class IRewardService {
public:
    virtual ~IRewardService() = default;
    virtual int MoneyReward() const = 0;
};

/// Pays nothing.
class TestRewardService final : public IRewardService {
public:
    int MoneyReward() const override { return 0; }
};

/// For a project that does have rewards to fill in.
class RewardService {};

} // namespace testmode
