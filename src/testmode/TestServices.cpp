/*
 * Each call logs its arguments or its name and returns a finished answer, except that the settings
 * also build their switches and store new values in them.
 */
#include "testmode/TestServices.h"

namespace testmode {

// The handler arrives by value and is not kept, so it is destroyed when the call is over, and the
// injection is never run.
void TestAppStateService::RegisterState(TypeId type, std::unique_ptr<IAsyncStateHandler>, const Injection&) {
    LogInfo("[TestAppStateService] Register State {}", type.FullName());
}

Task<> TestAppStateService::GoToStateAsync(TypeId type, StateSetup) {
    LogInfo("[TestAppStateService] Go To State {}", type.FullName());
    return {};
}

Task<bool> TestAppStateService::TryGoToStateAsync(TypeId type, StateSetup) {
    LogInfo("[TestAppStateService] Try Go To State {}", type.FullName());
    co_return true;
}

Task<> TestSettingsService::InitializeAsync() {
    // A second call replaces the switches with new ones that are all on, which ends the life of
    // references taken from the getters before it.
    _switches = std::make_unique<Switches>();
    return {};
}

void TestSettingsService::Set(std::string_view name, ReactiveProperty<bool>& flag, bool enabled) {
    LogInfo("{} enabled: {}", name, enabled ? "True" : "False");
    flag.SetValue(enabled);
}

Task<> TestLevelContext::PostLoad() {
    LogInfo("[TestLevelContext] PostLoad");
    return {};
}

Task<> TestLevelController::LoadLastOpenedLevel() {
    LogInfo("Load last opened level");
    return {};
}

Task<> TestLevelController::LoadLevel(std::string roadmap, int level) {
    LogInfo("Load level {} {}", roadmap, level);
    return {};
}

Task<> TestLevelController::LoadNextLevel() {
    LogInfo("Load next level");
    return {};
}

} // namespace testmode
