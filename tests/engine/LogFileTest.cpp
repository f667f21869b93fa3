#include "engine/core/Logger.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr std::string_view kNotes = "a player's own notes";
/// About a kilobyte, so that the log fills in some hundreds of lines.
const std::string kFiller(1000, 'x');

/// Something put at a name in the data folder, which may point at a file of the player's elsewhere.
struct Planted {
    const char* what;
    std::function<void(const fs::path& at, const fs::path& notes)> plant;
};

void FillTwice(Logger& log) {
    for (std::size_t written = 0; written < 2 * Logger::kLargestFile; written += kFiller.size())
        log.Write({ELogLevel::Info, kFiller});
}

/// What is in the file, or "" if there is none.
std::string Contents(const fs::path& path) {
    return (std::stringstream() << std::ifstream(path).rdbuf()).str();
}

/// Whether the file holds just what it held, said in sizes, since its lines are many and alike.
testing::AssertionResult Holds(const fs::path& path, const std::string& contents) {
    const std::string now = Contents(path);
    if (now == contents)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << path << " went from " << contents.size() << " bytes to " << now.size()
                                       << (now.starts_with(contents) ? ", added to" : ", its first lines lost");
}

// A hostile child or another program may change the folder at any moment, the log's own file and the older log's name
// included. The log must write into its own file alone, and keep writing once the folder lets it.
TEST(LogFileTest, TheLogNeverWritesThroughWhatIsPlantedInItsPlaceAndGoesOnPastEveryRotation) {
    const std::vector<Planted> atOlder = {
        {"nothing", [](const fs::path&, const fs::path&) {}},
        {"a folder with a file in it",
         [](const fs::path& at, const fs::path&) {
             fs::create_directory(at);
             std::ofstream(at / "kept.txt") << "kept";
         }},
        {"a link", [](const fs::path& at, const fs::path& notes) { fs::create_symlink(notes, at); }},
        {"a read-only file",
         [](const fs::path& at, const fs::path&) {
             std::ofstream(at) << "an older log";
             fs::permissions(at, fs::perms::owner_read);
         }},
    };
    const std::vector<Planted> atLog = {
        {"a link", [](const fs::path& at, const fs::path& notes) { fs::create_symlink(notes, at); }},
        {"a second name", [](const fs::path& at, const fs::path& notes) { fs::create_hard_link(notes, at); }},
    };
    for (const Planted& older : atOlder) {
        for (const Planted& planted : atLog) {
            SCOPED_TRACE(fmt::format("{} at game.1.log, then {} at game.log", older.what, planted.what));
            const tests::TempFolder data, elsewhere;
            const fs::path path = data.Path() / "game.log", olderPath = data.Path() / "game.1.log";
            const fs::path notes = elsewhere.Path() / "notes.txt";
            elsewhere.Write("notes.txt", kNotes);
            older.plant(olderPath, notes);

            Logger log(false);
            log.AddFile(path);
            FillTwice(log);
            log.Write({ELogLevel::Info, "kept"});
            EXPECT_LE(fs::file_size(path), Logger::kLargestFile);
            EXPECT_THAT(data.Read("game.log"), testing::EndsWith("kept\n"));

            fs::remove(path);
            planted.plant(path, notes);
            FillTwice(log);
            EXPECT_EQ(elsewhere.Read("notes.txt"), kNotes);

            if (std::error_code unknown; fs::equivalent(path, notes, unknown))
                fs::remove(path);
            log.Write({ELogLevel::Info, "back"});
            EXPECT_THAT(data.Read("game.log"), testing::EndsWith("back\n"));
            EXPECT_EQ(elsewhere.Read("notes.txt"), kNotes);
        }
    }
}

// The player may move the log aside while the game plays, to keep it for a report, or remove or replace it. The file
// the log had open is then the player's: not a line more goes into it, nor is it renamed or emptied when the log fills,
// and the log starts again at its name.
TEST(LogFileTest, ALogMovedAsideRemovedOrReplacedIsLeftAsItIsAndTheLogStartsAgainAtItsName) {
    /// Does it to the log, and answers where the player keeps the file, if anywhere.
    struct Change {
        const char* what;
        std::function<fs::path(const fs::path& log, const fs::path& elsewhere)> make;
    };
    const auto moveAside = [](bool toAnotherFolder) {
        return [toAnotherFolder](const fs::path& log, const fs::path& elsewhere) {
            const fs::path kept = (toAnotherFolder ? elsewhere : log.parent_path()) / "kept.log";
            fs::rename(log, kept);
            return kept;
        };
    };
    const std::vector<Change> changes = {
        {"moved aside in its folder", moveAside(false)},
        {"moved to another folder", moveAside(true)},
        {"moved aside, and another file put at its name",
         [&](const fs::path& log, const fs::path& elsewhere) {
             const fs::path kept = moveAside(false)(log, elsewhere);
             fs::copy_file(elsewhere / "notes.txt", log);
             return kept;
         }},
        {"removed",
         [](const fs::path& log, const fs::path&) {
             fs::remove(log);
             return fs::path();
         }},
        {"replaced by another file",
         [](const fs::path& log, const fs::path& elsewhere) {
             fs::rename(elsewhere / "notes.txt", log);
             return fs::path();
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const tests::TempFolder data, elsewhere;
        const fs::path path = data.Path() / "game.log";
        elsewhere.Write("notes.txt", kNotes);

        Logger log(false);
        log.AddFile(path);
        log.Write({ELogLevel::Info, "a line for the report"});
        const fs::path kept = change.make(path, elsewhere.Path());
        const std::string keptBefore = Contents(kept);
        FillTwice(log);
        log.Write({ELogLevel::Info, "the newest"});

        EXPECT_TRUE(Holds(kept, keptBefore));
        EXPECT_THAT(data.Read("game.log"), testing::EndsWith("the newest\n"));
        EXPECT_LE(data.Read("game.log").size(), Logger::kLargestFile);
    }
}

// A second name made to keep the log makes the file the player's: the log gives its own name up to them and starts a
// new file there, whether or not the full log could have taken its older name (a folder there stands for a folder
// that can't be changed, which the superuser can change anyway).
TEST(LogFileTest, ALogGivenASecondNameToKeepItIsLeftAsItIsAndTheLogStartsAgainAtItsName) {
    for (const bool folderAtOlder : {false, true}) {
        SCOPED_TRACE(folderAtOlder ? "a folder at game.1.log" : "nothing at game.1.log");
        const tests::TempFolder data;
        const fs::path path = data.Path() / "game.log", kept = data.Path() / "kept.log";
        if (folderAtOlder)
            fs::create_directories(data.Path() / "game.1.log" / "inside");

        Logger log(false);
        log.AddFile(path);
        log.Write({ELogLevel::Info, "a line for the report"});
        fs::create_hard_link(path, kept);
        const std::string keptBefore = Contents(kept);
        FillTwice(log);
        log.Write({ELogLevel::Info, "the newest"});

        EXPECT_TRUE(Holds(kept, keptBefore));
        EXPECT_EQ(fs::hard_link_count(kept), 1) << "the kept file has no other name left";
        EXPECT_THAT(data.Read("game.log"), testing::EndsWith("the newest\n"));
        EXPECT_LE(data.Read("game.log").size(), Logger::kLargestFile);
    }
}

} // namespace
