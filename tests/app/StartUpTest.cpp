#include "engine/scene/Scenes.h"
#include "framework/loading/LoadingScreenView.h"
#include "framework/navigation/UiScreenService.h"
#include "platform/files/FolderLock.h"
#include "support/GameTest.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace {

using namespace app;
using namespace testing;
using StartUpTest = tests::GameTest;

TEST_F(StartUpTest, TheOverlayComesDownOnlyOnceTheMenuIsUpBehindIt) {
    Launch();
    const auto views = [] { return Use<Scenes>().FindAll<LoadingScreenView>(); };
    game->Until("the loading screen", [&] { return !views().empty(); });
    const SceneObject& bar = views().front()->Owner().GetComponentInChildren<Slider>()->Owner();
    game->Step(); // Its canvas has been laid out by now.
    const Vector3 fullSize = bar.WorldScale();

    game->Until("the overlay to shrink", [&] { return !bar.IsActiveInHierarchy() || bar.WorldScale() != fullSize; });
    EXPECT_TRUE(Resolve<IUiScreenService>().CurrentScreen().Value());
    std::vector<std::string> steps = LogLines();
    std::erase_if(steps, [](const std::string& line) { return !Value(line, ContainsRegex("ed loading |^App state")); });
    EXPECT_THAT(steps,
                ElementsAre("Started loading BootstrapEntryPoint", "App state -> AppStateLevelConfiguration",
                            "Started loading AppStateLevelConfiguration", "App state -> AppStateMenu",
                            "Finished loading AppStateLevelConfiguration", "Finished loading BootstrapEntryPoint"));
    game->Until("the overlay to go", [&] { return !bar.IsActiveInHierarchy(); }, 30);
}

/// Every file in the folder, with its size, time and contents.
std::string Snapshot(const std::filesystem::path& folder) {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        all += fmt::format("{} {}\n", entry.path().string(), entry.last_write_time().time_since_epoch().count());
        if (entry.is_regular_file())
            all += (std::stringstream() << std::ifstream(entry.path()).rdbuf()).str() + '\n';
    }
    return all;
}

TEST_F(StartUpTest, ASecondCopyOnTheSameFolderSaysSoAndTouchesNothing) {
    LaunchToMenu();
    Quit();
    const std::string before = Snapshot(data.Path());
    {
        platform::FolderLock otherCopy;
        ASSERT_TRUE(otherCopy.TryHold(data.Path()));
        const std::string problem = "Fen Lowe is already running with the data folder " + data.Path().string();
        EXPECT_THAT(tests::ErrorOf([&] { Launch(); }), StartsWith(problem));
        EXPECT_THAT(TakeErrors(), IsEmpty()) << "The program says it, once";
        EXPECT_EQ(Snapshot(data.Path()), before);
    }
    LaunchToMenu();
    EXPECT_FALSE(platform::FolderLock().TryHold(data.Path())) << "The running game holds its folder";
}

TEST_F(StartUpTest, AnEarlierVersionsLockFileKeepsTheFolderOnlyWhileItIsHeld) {
    const std::filesystem::path earlier = data.Path() / platform::FolderLock::kEarlierFile;
    data.Write(platform::FolderLock::kEarlierFile, "");
    const int earlierCopy = open(earlier.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(earlierCopy, LOCK_EX), 0);
    EXPECT_FALSE(platform::FolderLock().TryHold(data.Path()));
    close(earlierCopy);

    LaunchToMenu();
    EXPECT_FALSE(std::filesystem::exists(earlier));
}

TEST_F(StartUpTest, AKilledCopyLeavesTheFolderFree) {
    std::array<int, 2> held{};
    ASSERT_EQ(pipe(held.data()), 0);
    const pid_t copy = fork();
    if (copy == 0) {
        platform::FolderLock lock;
        lock.TryHold(data.Path());
        close(held[1]);
        pause();
    }
    close(held[1]);
    char nothing = 0;
    ASSERT_EQ(read(held[0], &nothing, 1), 0);
    close(held[0]);
    EXPECT_FALSE(platform::FolderLock().TryHold(data.Path()));

    kill(copy, SIGKILL);
    waitpid(copy, nullptr, 0);
    LaunchToMenu();
}

TEST_F(StartUpTest, APipeInPlaceOfTheLogOrTheAnalyticsNeverHoldsUpTheStart) {
    for (const char* file : {"game.log", "analytics.jsonl"})
        ASSERT_EQ(mkfifo((data.Path() / file).c_str(), 0644), 0) << file;
    LaunchToMenu();
    for (const char* file : {"game.log", "analytics.jsonl"})
        EXPECT_EQ(std::filesystem::symlink_status(data.Path() / file).type(), std::filesystem::file_type::fifo) << file;
    EXPECT_THAT(LogLines(), Contains(HasSubstr("No log file: " + (data.Path() / "game.log").string())));
}

} // namespace
