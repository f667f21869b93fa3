/*
 * Counts a win, and after a catch polls for the photo to choose the next screen.
 */
#include "play/hide/OutcomeServices.h"

namespace ui {
class GameOverUIView;
class ScreenshotUIView;
} // namespace ui

namespace play {

namespace {
constexpr float kPollSeconds = 1;
constexpr int kMostEmptyPolls = 5;
} // namespace

Task<> WinService::OnStateEnter() {
    _profile.IncreaseVictoriesOnLevel();
    return {};
}

Task<> OpeningScreenshotWindowService::OnStateEnter() {
    _emptyPolls = 0;
    _cooldowns.InvokeEvery(kPollSeconds, [this] { TryOpenScreenshotWindow(); }, StateDisposables());
    return {};
}

void OpeningScreenshotWindowService::TryOpenScreenshotWindow() {
    const bool hasPhoto = _screenshot.GetRenderTexture() != nullptr;
    // With a photo the screen opens at once; without one, empty polls 1 to 4 wait and the fifth
    // goes on.
    if (!hasPhoto && ++_emptyPolls < kMostEmptyPolls)
        return;
    // Ends the polling, so that no later poll opens a second screen.
    StateDisposables().Clear();
    (hasPhoto ? _screens.ShowScreen<ScreenshotUIView>() : _screens.ShowScreen<GameOverUIView>()).Forget();
}

} // namespace play
