/*
 * Sets the ad network's child or adult options from the player's age. The manager passes the age
 * to ResolveUser(), which picks one of the strategy's two methods.
 */
#include "services/advertising/MediationRegulator.h"

#include "engine/assets/Fields.h"
#include "services/advertising/AudienceFlags.h"
#include "services/age/NeutralAgeScreenManager.h"

namespace services {
namespace {

const DataTypes<MediationRegulatorManager> kDataTypes;

} // namespace

void MediationAdStrategy::EnableChildrenAd(int age) {
    LogInfo("[REGULATOR]: Set children segment!");
    SetChildrenSegment(_mediation);
    WriteAudienceFlags(_mediation, EAudience::Children);
    // Through ResolveUser() the age is at most 13 here, so the filter matches the flags. A direct
    // call with 14 would pair child flags with the adult filter.
    WriteContentFilter(_mediation, AudienceOf(age));
}

void MediationAdStrategy::EnableAdultsAd(int age) {
    LogInfo("[REGULATOR]: Set adults segment!");
    WriteAudienceFlags(_mediation, EAudience::Adults);
    WriteContentFilter(_mediation, AudienceOf(age));
}

void MediationRegulator::ResolveUser(IAdStrategy& strategy, int age) {
    if (AudienceOf(age) == EAudience::Adults)
        strategy.EnableAdultsAd(age);
    else
        strategy.EnableChildrenAd(age);
}

void MediationRegulatorManager::Start() {
    if (const auto age = NeutralAgeScreenManager::TryGetUserAge(*_preferences))
        ApplyAgeAction(*age);
    const auto applyAndLeave = [this](int age) {
        ApplyAgeAction(age);
        Owner().Destroy();
    };
    // A saved age does not end the component: it stays to apply the next announced age once, then
    // destroys its owner.
    NeutralAgeScreenManager::OnApplyUserAge().First().Subscribe(applyAndLeave).AddTo(*this);
}

} // namespace services
