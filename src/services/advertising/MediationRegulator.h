#pragma once

#include "engine/di/LifetimeScope.h"
#include "platform/ads/AdMediation.h"
#include "platform/preferences/Preferences.h"
#include "services/Prelude.h"

namespace services {

/// Sets one ad network up for a child or for an adult.
class IAdStrategy {
public:
    virtual ~IAdStrategy() = default;
    virtual void EnableChildrenAd(int age) = 0;
    virtual void EnableAdultsAd(int age) = 0;
};

class MediationAdStrategy final : public IAdStrategy {
public:
    explicit MediationAdStrategy(IAdMediation& mediation) : _mediation(mediation) {}

    void EnableChildrenAd(int age) override;
    void EnableAdultsAd(int age) override;

private:
    IAdMediation& _mediation;
};

/// Chooses between child and adult ads by age.
struct MediationRegulator {
    static void ResolveUser(IAdStrategy& strategy, int age);
};

/// Applies the saved age, or the one that the age screen announces, whatever the advertisement service does.
class MediationRegulatorManager final : public Component, public Injectable<MediationRegulatorManager> {
public:
    /// Before it starts.
    void Inject(const IPreferences& preferences, IAdMediation& mediation) {
        _preferences = &preferences;
        _strategy.emplace(mediation);
    }

    void ApplyAgeAction(int age) { MediationRegulator::ResolveUser(*_strategy, age); }

private:
    void Start() override;

    const IPreferences* _preferences = nullptr;
    std::optional<MediationAdStrategy> _strategy;
};

} // namespace services
