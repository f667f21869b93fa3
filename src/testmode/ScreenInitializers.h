#pragma once

#include "testmode/Screens.h"

namespace testmode {

/// Gives a template screen that was started alone something to do. It leaves screens of other kinds untouched.
class ITestScreenInitializer {
public:
    virtual ~ITestScreenInitializer() = default;
    virtual Task<> Initialize(IScreen* screen) = 0;
};

/// Acts on screens of one kind, making the first click of each button log a line and hide the screen.
template <class Screen>
class ATestScreenInitializer : public ITestScreenInitializer {
public:
    Task<> Initialize(IScreen* screen) final {
        if (auto* own = dynamic_cast<Screen*>(screen))
            Wire(*own);
        return {};
    }

protected:
    static void LogAndHide(Screen& screen, const Observable<>& clicks, std::string_view line) {
        clicks.First().Subscribe([&screen, line] {
            LogInfo("{}", line);
            screen.Hide(false).Forget();
        });
    }

private:
    virtual void Wire(Screen& screen) = 0;
};

/// For the screens whose one button leads back.
template <class Screen>
class TestBackScreenInitializer final : public ATestScreenInitializer<Screen> {
    void Wire(Screen& screen) override { this->LogAndHide(screen, screen.OnBackRequested(), "Next level requested"); }
};

using TestLevelsScreenInitializer = TestBackScreenInitializer<ILevelsScreen>;
using TestMainGameModeScreenInitializer = TestBackScreenInitializer<IMainGameModeScreen>;
using TestSecondGameModeScreenInitializer = TestBackScreenInitializer<ISecondGameModeScreen>;
using TestSettingsScreenInitializer = TestBackScreenInitializer<ISettingsScreen>;
using TestShopScreenInitializer = TestBackScreenInitializer<IShopScreen>;

class TestHomeScreenInitializer final : public ATestScreenInitializer<HomeScreen> {
    void Wire(HomeScreen& screen) override {
        LogAndHide(screen, screen.OnPlayRequested(), "Play mode requested");
        LogAndHide(screen, screen.OnShopScreenRequested(), "Shop screen requested");
        LogAndHide(screen, screen.OnSettingsScreenRequested(), "Settings screen requested");
        LogAndHide(screen, screen.OnLevelScreenRequested(), "Levels screen requested");
    }
};

class TestLoseScreenInitializer final : public ATestScreenInitializer<ILoseScreen> {
    void Wire(ILoseScreen& screen) override { LogAndHide(screen, screen.OnRetryRequested(), "Retry requested"); }
};

/// Also gives it numbers to show.
class TestWinScreenInitializer final : public ATestScreenInitializer<IWinScreen> {
    void Wire(IWinScreen& screen) override {
        screen.SetLevel(10);
        screen.SetCurrentCurrency(150);
        screen.SetReward(50);
        LogAndHide(screen, screen.OnNextLevelRequested(), "Next level requested");
    }
};

} // namespace testmode
