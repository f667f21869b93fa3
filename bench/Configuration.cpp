// How much work it is to get from one menu to the next, for each segment, scenery included.
#include "game/flow/AppStates.h"
#include "game/holders/LevelDataHolder.h"
#include "game/saves/ProfileState.h"
#include "playtest/Session.h"

#include <unistd.h>

using namespace game;

int main() {
    constexpr int kRounds = 5;
    app::LaunchOptions options;
    // The process id in the name gives runs at the same time a folder each, so one can't read or
    // delete the profile of another.
    options.dataFolder = std::filesystem::temp_directory_path() / fmt::format("fenlowe-bench-{}", getpid());
    {
        // The braces around this end the session and the engine before their data folder is
        // removed.
        Engine engine(options.ForEngine());
        playtest::Session session(options, /*render=*/true);
        session.UntilWidget("MenuView.playButton");
        auto& profile = session.Resolve<IProfileState>();
        profile.CompleteHideTutorial();
        double work = 0;
        session.OnFrame().Subscribe([&work](double milliseconds) { work += milliseconds; });

        fmt::print("{:<16}{:>10}{:>10}\n", "segment", "first ms", "median ms");
        const auto levels = std::ssize(session.Resolve<IGameModelDatabase>().LevelInfos());
        // Each win counted on the profile moves the loop on, and it ends once the current level
        // reaches the number of levels.
        for (; profile.CurrentLevel().Value() < levels; profile.IncreaseVictoriesOnLevel()) {
            std::array<double, kRounds> times{};
            for (double& time : times) {
                work = 0;
                const Task<> change = session.Resolve<IAppStateService>().GoToStateAsync<AppStateLevelConfiguration>();
                session.Until("the menu", [&] { return change.IsDone(); });
                // The sum of what the frames reported since the reset above, not the time that
                // passed on the clock.
                time = work;
            }
            // Has to be read before the sort, which puts the rounds in order of time and loses
            // which came first.
            const double first = times.front();
            std::ranges::sort(times);
            fmt::print("{:<16}{:>10.1f}{:>10.1f}\n", session.Resolve<ILevelDataHolder>().LevelRoot().Name(), first,
                       times[kRounds / 2]);
        }
    }
    std::filesystem::remove_all(options.dataFolder);
}
