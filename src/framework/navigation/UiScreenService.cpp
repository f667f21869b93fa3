/*
 * Queues show and hide requests so that one ends before the next begins. A show loads the new
 * screen, sets it up, then runs both animations and records it as current.
 */
#include "framework/navigation/UiScreenService.h"

namespace framework {

Task<> UiScreenService::Show(TypeId type, ScreenSetup screenSetup, bool showInstantly, bool hideIsntantly) {
    return _requests.Run([=, this] { return ShowNow(type, screenSetup, showInstantly, hideIsntantly); });
}

Task<> UiScreenService::HideCurrentScreen(bool instantly) {
    return _requests.Run([=, this] { return HideNow(instantly); });
}

Task<> UiScreenService::ShowNow(TypeId type, ScreenSetup screenSetup, bool showInstantly, bool hideIsntantly) {
    if (type == _currentType) {
        screenSetup(*_currentScreen.Value());
        co_return;
    }
    const Ref<IScreen> screen = co_await _uiLoader.GetScreen(type);
    screenSetup(*screen);

    // Both are started before either is awaited, so the screens overlap in time.
    const Task<> hide = HideNow(hideIsntantly);
    const Task<> show = screen->Show(showInstantly);
    co_await hide;
    co_await show;

    // Set only after the hide has ended, because HideNow clears both fields.
    _currentType = type;
    _currentScreen.SetValue(screen);
}

Task<> UiScreenService::HideNow(bool instantly) {
    if (!_currentType)
        co_return;
    co_await _currentScreen.Value()->Hide(instantly);
    // Released after the animation, which still needs the scene.
    co_await _uiLoader.ReleaseScreen(*_currentType);
    _currentType.reset();
    _currentScreen.SetValue({});
}

} // namespace framework
