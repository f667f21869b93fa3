#include "engine/core/Logger.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>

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

} // namespace
