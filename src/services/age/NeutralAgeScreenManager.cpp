/*
 * Lets the player pick an age from the scrolling list and stores it in the preferences. Awake
 * either removes the screen, when an age is already stored, or wires the list and the button. A
 * tap then runs ApplyUserAge, which saves the age, announces it and, with _autoDestory, destroys
 * the screen. Inject has to come before Awake, which reads _preferences.
 */
#include "services/age/NeutralAgeScreenManager.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"

namespace services {
namespace {

const DataTypes<NeutralAgeScreenManager> kDataTypes;

// Kept outside the component, so that a listener is not bound to one instance of the screen.
struct AgeAnnouncer final : System {
    Subject<int> onApply;
};

} // namespace

const Subject<int>& NeutralAgeScreenManager::OnApplyUserAge() {
    return Use<AgeAnnouncer>().onApply;
}

void NeutralAgeScreenManager::Describe(Fields& fields) {
    fields("autoDestory", _autoDestory);
    fields.Required("snapScrollingAge", _snapScrollingAge);
    fields.Required("applyButton", _applyButton);
    fields.Required("applyText", _applyText);
    fields.Required("infoMessage", _infoMessage);
}

void NeutralAgeScreenManager::Awake() {
    if (_autoDestory && IsAgeReady(*_preferences)) {
        Owner().SetActive(false); // Or it would be drawn once before it goes.
        Owner().Destroy();
        return;
    }
    _applyButton->OnClick().Subscribe([this] { ApplyUserAge(); }).AddTo(*this);
    // This speaks only when the selection changes, so until then the button keeps the state it was
    // built with. A tap on the blank entry in that time is stopped by the check for age 0 in
    // ApplyUserAge.
    _snapScrollingAge->OnAgeOptionChanged()
        .Subscribe([this](const Ref<AgeOption>& option) { AgeOptionChangeHandler(*option); })
        .AddTo(*this);
}

void NeutralAgeScreenManager::ApplyUserAge() {
    const int age = _snapScrollingAge->GetCurrentElement().Age();
    // Two taps can arrive in the frame that the screen has left.
    if (age == 0 || Owner().IsDoomed())
        return;
    // Saved before it is announced, so a listener that calls TryGetUserAge already finds the new
    // age.
    _preferences->SetInt(kUserAgePropertyName, age);
    OnApplyUserAge().Emit(age);
    if (_autoDestory)
        Owner().Destroy();
}

void NeutralAgeScreenManager::LocalizeNeutralAgeScreen(std::string applyText, std::string infoMessage) {
    _applyText->SetText(std::move(applyText));
    _infoMessage->SetText(std::move(infoMessage));
}

} // namespace services
