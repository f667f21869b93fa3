/*
 * Launches the game on a test data folder and checks what a start does there: when the loading
 * overlay leaves, which copy may hold the folder, which leftover drafts are cleared and which
 * files are not written into. The tests plant files, links, pipes and locks through the file
 * system or a forked process, launch, then look at the folder and the log. A lock planted by a
 * test has to be released before a launch that should succeed. The last tests ask
 * platform::Folders for the user's folders, under environment variables that FolderVariables sets
 * and afterwards puts back.
 */
#include "engine/scene/Scenes.h"
#include "framework/loading/LoadingScreenView.h"
#include "framework/navigation/UiScreenService.h"
#include "platform/Device.h"
#include "platform/files/FolderLock.h"
#include "playtest/Play.h"
#include "support/GameTest.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <map>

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

    // Stops at the first change to the bar, whether it shrinks or is switched off, so that the
    // checks below see the state of things at the moment the overlay starts to leave.
    game->Until("the overlay to shrink", [&] { return !bar.IsActiveInHierarchy() || bar.WorldScale() != fullSize; });
    EXPECT_TRUE(Resolve<IUiScreenService>().CurrentScreen().Value());
    std::vector<std::string> steps = LogLines();
    // "Started loading" and "Finished loading" share the tail "ed loading ", so one pattern keeps
    // both, and the anchored one keeps the state changes. The order then shows that the menu state
    // was entered before either loading was reported as finished.
    std::erase_if(steps, [](const std::string& line) { return !Value(line, ContainsRegex("ed loading |^App state")); });
    EXPECT_THAT(steps,
                ElementsAre("Started loading BootstrapEntryPoint", "App state -> AppStateLevelConfiguration",
                            "Started loading AppStateLevelConfiguration", "App state -> AppStateMenu",
                            "Finished loading AppStateLevelConfiguration", "Finished loading BootstrapEntryPoint"));
    game->Until("the overlay to go", [&] { return !bar.IsActiveInHierarchy(); }, 30);
}

/// Every file in the folder, with its size, time and contents.
std::string Snapshot(const std::filesystem::path& folder) {
    // Folders and files each give a line with path and write time, and regular files add their
    // contents. A file rewritten with the same bytes therefore still changes the result through
    // its time.
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        all += fmt::format("{} {}\n", entry.path().string(), entry.last_write_time().time_since_epoch().count());
        // Pipes and folders are not read, as opening a pipe would wait for a writer. An empty file
        // adds just the line break: inserting nothing sets the stream's fail bit, but str() still
        // returns the empty text.
        if (entry.is_regular_file())
            all += (std::stringstream() << std::ifstream(entry.path()).rdbuf()).str() + '\n';
    }
    return all;
}

// The first run fills the folder, so that the refused one has something it could damage. The
// snapshot is taken after Quit, when the game has finished writing.
TEST_F(StartUpTest, ASecondCopyOnTheSameFolderSaysSoAndTouchesNothing) {
    LaunchToMenu();
    Quit();
    const std::string before = Snapshot(data.Path());
    {
        // Lives in a block of its own, because its end gives the folder back. Without that the
        // launch after the block would be refused as well.
        platform::FolderLock otherCopy;
        ASSERT_TRUE(otherCopy.TryHold(data.Path()));
        const std::string problem = "Another copy is already running with the data folder " + data.Path().string();
        EXPECT_THAT(tests::ErrorOf([&] { Launch(); }), StartsWith(problem));
        EXPECT_THAT(TakeErrors(), IsEmpty()) << "The program says it, once";
        EXPECT_EQ(Snapshot(data.Path()), before);
    }
    LaunchToMenu();
    // A second FolderLock is refused even inside the process that already holds the folder, so the
    // test needs no other process to ask.
    EXPECT_FALSE(platform::FolderLock().TryHold(data.Path())) << "The running game holds its folder";
}

TEST_F(StartUpTest, TheGameAndAnEarlierVersionKeepEachOtherOutByTheFileThatVersionLocks) {
    const std::filesystem::path file = data.Path() / platform::FolderLock::kFile;
    const auto holdAsTheEarlierVersion = [&] {
        // Makes the file if no run has done so yet. The lock belongs to this opening of the file,
        // so it lasts until the returned descriptor is closed, and LOCK_NB makes a taken lock fail
        // at once instead of waiting. The result is -1 when either the opening or the lock fails.
        const int copy = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        return copy >= 0 && flock(copy, LOCK_EX | LOCK_NB) == 0 ? copy : -1;
    };
    const int earlierCopy = holdAsTheEarlierVersion();
    ASSERT_GE(earlierCopy, 0);
    EXPECT_FALSE(platform::FolderLock().TryHold(data.Path()));
    // Closing the one descriptor of that opening drops the lock, which the launch below depends
    // on.
    close(earlierCopy);

    LaunchToMenu();
    EXPECT_EQ(holdAsTheEarlierVersion(), -1);
}

TEST_F(StartUpTest, ALinkAtTheLockFileIsNeitherFollowedNorAWayIn) {
    const tests::TempFolder elsewhere;
    // The target does not exist, so that opening the link for creation and following it would make
    // the file "made" in the other folder. Its absence after the launch shows that the link was
    // not followed.
    std::filesystem::create_symlink(elsewhere.Path() / "made", data.Path() / platform::FolderLock::kFile);
    LaunchToMenu();
    EXPECT_FALSE(std::filesystem::exists(elsewhere.Path() / "made"));
    // The launch succeeded with the link in place, and yet the folder counts as held: a link there
    // does not let a second copy in.
    EXPECT_FALSE(platform::FolderLock().TryHold(data.Path()));
}

TEST_F(StartUpTest, AProgramStartedWhileTheFolderIsHeldDoesNotKeepIt) {
    // Held by pointer so that the lock can be released in the middle of the test, while the
    // started program is still running.
    auto lock = std::make_unique<platform::FolderLock>();
    ASSERT_TRUE(lock->TryHold(data.Path()));
    std::array<int, 2> started{}; // Its end in the program closes as the program starts.
    // Both ends close on exec. Once the parent has closed its writing end, the child has the last
    // one, and the read below returns 0 just when exec has replaced the child or the child has
    // exited.
    ASSERT_EQ(pipe2(started.data(), O_CLOEXEC), 0);
    const pid_t program = fork();
    if (program == 0) {
        execlp("sleep", "sleep", "60", nullptr);
        // Reached when exec fails. _exit leaves without running the destructors and exit handlers
        // that the child copied from the test program.
        _exit(127);
    }
    // Has to come before the read: while the parent keeps a writing end of its own, the pipe never
    // reports its end and the read would wait for ever.
    close(started[1]);
    char nothing = 0;
    ASSERT_EQ(read(started[0], &nothing, 1), 0);
    close(started[0]);
    // The child was forked while the lock was held and so inherited its descriptors. If one of
    // them outlived the exec, the program would keep the folder after this release, and the next
    // TryHold would fail.
    lock.reset();
    EXPECT_TRUE(platform::FolderLock().TryHold(data.Path())) << "The program keeps the folder";
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
}

TEST_F(StartUpTest, AKilledCopyLeavesTheFolderFree) {
    std::array<int, 2> held{};
    ASSERT_EQ(pipe(held.data()), 0);
    const pid_t copy = fork();
    if (copy == 0) {
        // Taken after the fork, so the lock is the child's alone. Closing the pipe afterwards
        // tells the parent that the attempt is over, and pause() keeps the child alive with the
        // lock in its hands.
        platform::FolderLock lock;
        lock.TryHold(data.Path());
        close(held[1]);
        pause();
    }
    close(held[1]);
    char nothing = 0;
    ASSERT_EQ(read(held[0], &nothing, 1), 0);
    close(held[0]);
    // Also proves that the child did get the lock, as its own result is not looked at: had it
    // failed, this attempt would succeed.
    EXPECT_FALSE(platform::FolderLock().TryHold(data.Path()));

    // SIGKILL gives the child no chance to run a destructor, so the release is left to the system.
    // Waiting for the child makes sure that it has ended before the game starts.
    kill(copy, SIGKILL);
    waitpid(copy, nullptr, 0);
    LaunchToMenu();
}

// Copies that were killed while writing left their drafts, under the names of this version and of earlier ones, among
// things of the same names that are none of the game's, in a folder of the player's that holds files of their own.
TEST_F(StartUpTest, AStartClearsTheDraftsThatKilledCopiesLeftAndNothingElse) {
    namespace fs = std::filesystem;
    const tests::TempFolder elsewhere;
    elsewhere.Write("mine", "a player's own");
    const fs::path folder = data.Path();
    // Gives back a maker that writes these contents to whatever path it is called with. The
    // contents are copied into the maker, since the parameter is gone by the time it runs.
    const auto file = [](std::string contents) {
        return [contents](const fs::path& path) { std::ofstream(path) << contents; };
    };
    // A real run up to a level leaves the files whose names the planted drafts are built from.
    StartAtLevel(1);
    LaunchToMenu();
    game->Tap("MenuView.playButton");
    game->UntilState("PlayingHideMode");
    Quit();
    std::vector<std::string> written; // What the game replaces whole, as it does through a draft.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The log, the analytics and the lock file are left out, so no drafts are planted for
        // their names.
        if (entry.is_regular_file() && !Value(name, AnyOf("game.log", "analytics.jsonl", platform::FolderLock::kFile)))
            written.push_back(name);
    }
    // Guards the loop that plants drafts for these names: with an empty list it would plant
    // nothing and the test would pass for less than it claims.
    EXPECT_THAT(written, IsSupersetOf({"Preferences", "Profile", "Money", "Tutorial"}));
    EXPECT_THAT(written, Each(Not(EndsWith(".tmp")))) << "a run leaves no draft of its own";

    // A map, because its size is compared with the number in the log and a name must count once.
    // The eleven entries here already hold Money.tmp and Preferences.tmp; were the four names
    // above all that was written, the loop below would add two plain drafts and four numbered
    // ones, which makes 17.
    std::map<std::string, std::function<void(const fs::path&)>> drafts = {
        {"Money.tmp", file(R"({"mon)")},
        {"Preferences.tmp", file("")},
        {"Money.1.tmp", file(R"({"money":3})")},
        {"Money.100.tmp", file("")},
        {"Money.101.tmp", file("")},
        {"Picture_Fenlowe2027-01-05_02-30-00.png.1.tmp", file("\x89PNG")},
        {"Picture_Fenlowe2027-01-05_02-30-00 (2).png.3.tmp", file("\x89PNG")},
        {"Fen Lowe.jpg.1.tmp", file("\xff\xd8")},
        {"Fen Lowe (2).jpg.2.tmp", file("\xff\xd8")},
        {"Profile.2.tmp", [&](const fs::path& path) { fs::create_symlink(elsewhere.Path() / "mine", path); }},
        {"Tutorial.3.tmp", [](const fs::path& path) { fs::create_symlink("/nowhere", path); }},
    };
    // emplace leaves an entry that is already there alone, so Money.tmp keeps its half-written
    // contents from above.
    for (const std::string& name : written) {
        drafts.emplace(name + ".tmp", file("{}"));
        drafts.emplace(name + ".7.tmp", file("{}"));
    }
    // Near misses that must survive: folders and pipes with a draft's name, names that belong to
    // no file of the game, a number 0, and dates or copy numbers written in another form, such as
    // (02) beside the (2) that is cleared.
    const std::pair<const char*, std::function<void(const fs::path&)>> others[] = {
        {"Money.4.tmp", [](const fs::path& path) { fs::create_directories(path / "Money.1.tmp"); }},
        {"Money.5.tmp", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"Backup", [&](const fs::path& path) { fs::create_directories(path), file("{}")(path / "Money.tmp"); }},
        {"notes.txt", file("a player's own")},
        {"notes.tmp", file("a player's own")},
        {"letter.tmp", file("a player's own")},
        {"film.mkv.tmp", file("a player's own")},
        {"report.1.tmp", file("a player's own")},
        {"report.7.tmp", file("a player's own")},
        {"Money.tmp.old", file("")},
        {".tmp", file("")},
        {"Money.0.tmp", file("")},
        {"Money (2).1.tmp", file("")},
        {"Picture_Fenlowe2027-1-5_2-30-00.png.1.tmp", file("")},
        {"Fen Lowe (02).jpg.1.tmp", file("")},
    };
    for (const auto& [name, make] : drafts)
        make(folder / name);
    for (const auto& [name, make] : others)
        make(folder / name);
    // Just this folder is compared as a whole, since the clearing is bound to change the one
    // around it.
    const std::string before = Snapshot(folder / "Backup");

    LaunchToMenu();
    // symlink_status looks at the link itself. A plain exists() would follow Tutorial.3.tmp to its
    // missing target and report it gone even if it had been left.
    for (const auto& [name, make] : drafts)
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / name))) << name;
    for (const auto& [name, make] : others)
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder / name))) << name;
    EXPECT_TRUE(fs::exists(folder / "Money.4.tmp" / "Money.1.tmp"));
    EXPECT_EQ(Snapshot(folder / "Backup"), before);
    // Profile.2.tmp was a link to this file, so the clearing has to remove the link and leave its
    // target.
    EXPECT_EQ(elsewhere.Read("mine"), "a player's own");
    EXPECT_EQ(data.Read("notes.tmp"), "a player's own");
    EXPECT_THAT(LogLines(), Contains(StartsWith(fmt::format("Removed {} drafts", drafts.size()))));
}

// Only the copy that plays can tell when it is writing a draft, and a kill's may be one that it has just made.
TEST_F(StartUpTest, ACopyThatIsRefusedClearsNoDraft) {
    platform::FolderLock playing;
    ASSERT_TRUE(playing.TryHold(data.Path()));
    data.Write("Money.tmp", "left by a kill");
    // Stands for a draft that the playing copy is in the middle of writing: new, still empty and
    // held open during the refused launch.
    const int writing = open((data.Path() / "Money.1.tmp").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(writing, 0);
    EXPECT_THAT(tests::ErrorOf([&] { Launch(); }), Not(IsEmpty()));
    TakeErrors();
    EXPECT_EQ(data.Read("Money.tmp"), "left by a kill");
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "Money.1.tmp"));
    close(writing);
}

// A pipe would hold up the start for ever, and a link or a second name of another file would have the game write its
// lines into that file. A second name is given up to the file, and the game starts its own file there.
TEST_F(StartUpTest, NothingButAPlainFileOfItsOwnInPlaceOfTheLogOrTheAnalyticsIsWrittenInto) {
    namespace fs = std::filesystem;
    const tests::TempFolder elsewhere;
    const fs::path notes = elsewhere.Path() / "notes.txt";
    struct Plant {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool startsAfresh; // Or there is no file for the run.
    };
    const Plant plants[] = {
        {"a pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }, false},
        {"a link", [&](const fs::path& at) { fs::create_symlink(notes, at); }, false},
        {"a second name of another file", [&](const fs::path& at) { fs::create_hard_link(notes, at); }, true},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }, false},
    };
    StartAtLevel(1);
    for (const char* file : {"game.log", "analytics.jsonl"}) {
        for (const auto& [what, plant, startsAfresh] : plants) {
            SCOPED_TRACE(fmt::format("{} as {}", file, what));
            const fs::path path = data.Path() / file;
            // Written anew for each plant, so that a change made in one round cannot hide in the
            // next.
            elsewhere.Write("notes.txt", "a player's own notes");
            // The name must be free before planting, because mkfifo and the link calls fail on an
            // existing one. A missing file is no error here.
            fs::remove(path);
            plant(path);
            // Noted before the launch, to show that a pipe, link or folder is still one
            // afterwards. A second name counts as a regular file, as does the game's own file that
            // takes its place.
            const fs::file_type planted = fs::symlink_status(path).type();
            // The log goes on from round to round, so the search below starts at this line and
            // cannot find the message of an earlier one.
            const std::size_t linesBefore = LogLines().size();
            LaunchToMenu();
            game->Tap("MenuView.playButton");
            game->UntilState("PlayingHideMode"); // Its start is an analytics event.
            EXPECT_EQ(fs::symlink_status(path).type(), planted);
            EXPECT_EQ(elsewhere.Read("notes.txt"), "a player's own notes");
            if (startsAfresh) {
                // Two names led to the notes before the launch. One is left, so the game gave up
                // its name instead of emptying the shared file.
                EXPECT_EQ(fs::hard_link_count(notes), 1);
                EXPECT_THAT(data.Read(file), Not(IsEmpty()));
            } else if (std::string_view(file) == "game.log") {
                EXPECT_THAT(std::vector(LogLines().begin() + linesBefore, LogLines().end()),
                            Contains(HasSubstr("No log file: " + path.string())));
            }
            // Clears a folder as well as a file, and removes a link without touching what it leads
            // to.
            fs::remove_all(path);
        }
    }

    // Moved aside while the game plays, to be kept for a report, each is the player's from then on: the game adds
    // nothing to it and starts its name again.
    LaunchToMenu();
    game->Tap("MenuView.playButton");
    game->UntilState("PlayingHideMode");
    std::vector<std::pair<std::string, std::string>> kept;
    for (const char* file : {"game.log", "analytics.jsonl"}) {
        // A descriptor that is open on a file follows it to its new name. The game can therefore
        // leave the moved file alone only by noticing that its own name no longer leads there.
        fs::rename(data.Path() / file, elsewhere.Path() / file);
        kept.emplace_back(file, elsewhere.Read(file));
    }
    // Playing on gives the game new lines to write, without which unchanged copies would prove
    // nothing.
    playtest::Play(*game, 2, playtest::EMode::Hide, playtest::EStyle::Idle);
    for (const auto& [file, contents] : kept) {
        EXPECT_EQ(elsewhere.Read(file), contents) << file;
        EXPECT_THAT(data.Read(file), Not(IsEmpty())) << file;
    }
    EXPECT_THAT(data.Read("analytics.jsonl"), HasSubstr("start_level"));
    Quit();
}

/// The folder variables as given, null for unset, for as long as it lives; then those that were there before.
class FolderVariables {
public:
    // The order is shared by the constructor's values, _before and the variables of each Case
    // below.
    static constexpr const char* kNames[] = {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"};

    // Keeps a copy of each old value before setting the new one, as the pointer from getenv may
    // not outlive a change to the environment.
    explicit FolderVariables(const std::array<const char*, 4>& values) {
        for (std::size_t index = 0; index < values.size(); ++index) {
            const char* before = std::getenv(kNames[index]);
            _before[index] = before ? std::optional<std::string>(before) : std::nullopt;
            Set(kNames[index], values[index]);
        }
    }
    // A copy would put the old values back a second time, perhaps over those of a later object.
    FolderVariables(const FolderVariables&) = delete;
    FolderVariables& operator=(const FolderVariables&) = delete;
    ~FolderVariables() {
        for (std::size_t index = 0; index < _before.size(); ++index)
            Set(kNames[index], _before[index] ? _before[index]->c_str() : nullptr);
    }

private:
    // Null and the empty text differ: the first removes the variable, the second leaves it set to
    // nothing, which is a case of its own below.
    static void Set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    std::array<std::optional<std::string>, 4> _before;
};

// A start from a desktop entry, a service or a shell that lost HOME must still find the player's progress.
TEST(UserFoldersTest, ComeFromAnAbsoluteHomeOrTheUserDatabaseAndIgnoreRelativeVariables) {
    const tests::TempFolder home;
    const std::string own = home.Path().string(), config = own + "/config";
    // What the user database says, and so the expected home whenever HOME is unset, empty or
    // relative.
    const std::filesystem::path ofUser = getpwuid(geteuid())->pw_dir;
    std::filesystem::create_directories(home.Path() / ".config");
    std::filesystem::create_directories(config);
    std::ofstream(home.Path() / ".config/user-dirs.dirs")
        << "# Written by the desktop\nXDG_PICTURES_DIR=\"$HOME/Photos\"\n";
    // Cases without a usable HOME point XDG_CONFIG_HOME here, so their result does not hang on the
    // real user's own list. $HOME in the list must then become the home that was found, not the
    // variable.
    std::ofstream(config + "/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME\"\n";
    const std::string piped = own + "/piped";
    std::filesystem::create_directories(piped);
    ASSERT_EQ(mkfifo((piped + "/user-dirs.dirs").c_str(), 0600), 0); // Opened as a file, it would wait for a writer.

    struct Case {
        const char* what;
        std::array<const char*, 4> variables; // HOME, XDG_DATA_HOME, XDG_CACHE_HOME, XDG_CONFIG_HOME
        std::filesystem::path home;
        std::filesystem::path pictures;
    };
    // The relative "config" is ignored, so that case reads the list under HOME and gets Photos.
    // The pipe cannot be read as a list, which leaves the default, Pictures.
    const Case cases[] = {
        {"the usual", {own.c_str(), nullptr, nullptr, nullptr}, home.Path(), home.Path() / "Photos"},
        {"no HOME", {nullptr, nullptr, nullptr, config.c_str()}, ofUser, ofUser},
        {"an empty HOME", {"", nullptr, nullptr, config.c_str()}, ofUser, ofUser},
        {"a relative HOME", {"players/fen", nullptr, nullptr, config.c_str()}, ofUser, ofUser},
        {"relative XDG folders", {own.c_str(), "data", "cache", "config"}, home.Path(), home.Path() / "Photos"},
        {"pictures in the home itself", {own.c_str(), nullptr, nullptr, config.c_str()}, home.Path(), home.Path()},
        {"a pipe for the list of folders",
         {own.c_str(), nullptr, nullptr, piped.c_str()},
         home.Path(),
         home.Path() / "Pictures"},
    };
    for (const Case& test : cases) {
        // Ends with each round, so every case starts from the variables the test was run with.
        const FolderVariables variables(test.variables);
        const platform::Folders folders = platform::Folders::OfUser();
        EXPECT_EQ(folders.data, test.home / ".local/share/fenlowe") << test.what;
        EXPECT_EQ(folders.cache, test.home / ".cache/fenlowe") << test.what;
        EXPECT_EQ(folders.pictures, test.pictures) << test.what;
    }

    // Absolute folders are taken as they are, with just the game's own folder name added:
    // /srv/fen/data becomes /srv/fen/data/fenlowe, without .local/share.
    const FolderVariables absolute({own.c_str(), "/srv/fen/data", "/srv/fen/cache", config.c_str()});
    EXPECT_EQ(platform::Folders::OfUser().data, "/srv/fen/data/fenlowe");
    EXPECT_EQ(platform::Folders::OfUser().cache, "/srv/fen/cache/fenlowe");
}

TEST(UserFoldersTest, AUserWithNoHomeAnywhereIsRefusedWithAReason) {
    constexpr uid_t kStranger = 54321;
    if (geteuid() != 0 || getpwuid(kStranger))
        GTEST_SKIP() << "Becoming a user that the user database does not know needs root";
    // The change of user cannot be undone, since it sets the real, effective and saved ids alike,
    // so it happens in a child that ends with it.
    const pid_t child = fork();
    if (child == 0) {
        unsetenv("HOME");
        if (setresuid(kStranger, kStranger, kStranger) != 0)
            _exit(3);
        // A failed expectation in the child would not reach the parent's results, so the outcome
        // travels as the exit code.
        try {
            platform::Folders::OfUser();
        } catch (const std::exception& error) {
            _exit(std::string_view(error.what()).find("no home for user 54321") != std::string_view::npos ? 0 : 2);
        }
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that was killed by a signal has no exit code to read, so this is checked first.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not refused, 2: not said why, 3: could not become the user";
}

} // namespace
