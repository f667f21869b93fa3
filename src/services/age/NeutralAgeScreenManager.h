#pragma once

#include "engine/di/LifetimeScope.h"
#include "engine/ui/Button.h"
#include "platform/preferences/Preferences.h"
#include "services/age/SnapScrolling.h"

namespace services {

/// Asks the player's age at first start, without suggesting one, and keeps the answer.
class NeutralAgeScreenManager final : public Component, public Injectable<NeutralAgeScreenManager> {
public:
    static constexpr const char* kUserAgePropertyName = "user_age";

    /// Raised with the age once it is saved. It can be listened to before any screen exists.
    static const Subject<int>& OnApplyUserAge();
    static std::optional<int> TryGetUserAge(const IPreferences& preferences) {
        return preferences.GetInt(kUserAgePropertyName);
    }
    static bool IsAgeReady(const IPreferences& preferences) { return TryGetUserAge(preferences).has_value(); }

    void Describe(Fields& fields) override;
    /// Before it wakes.
    void Inject(IPreferences& preferences) { _preferences = &preferences; }

    /// Does nothing while the blank entry is selected.
    void ApplyUserAge();
    /// For a host that translates the screen itself.
    void LocalizeNeutralAgeScreen(std::string applyText, std::string infoMessage);
    void AgeOptionChangeHandler(const AgeOption& option) { _applyButton->SetInteractable(option.Age() != 0); }

private:
    void Awake() override;

    bool _autoDestory = true;
    Ref<SnapScrolling> _snapScrollingAge;
    Ref<Button> _applyButton;
    Ref<Text> _applyText, _infoMessage;
    IPreferences* _preferences = nullptr;
};

} // namespace services
