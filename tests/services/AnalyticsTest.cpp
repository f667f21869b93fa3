/*
 * Checks which events reach the analytics log on disk, and how that log behaves when it is full,
 * blocked or tampered with. The first tests drive the game and the later ones write to an
 * AnalyticsLog directly, but they share the data folder, where Sent reads the events back.
 */
#include "services/AdsTest.h"
#include "services/analytics/AnalyticServices.h"

#include <atomic>
#include <sstream>
#include <thread>

namespace tests {
namespace {

using nlohmann::json;

class AnalyticsTest : public AdsTest {
protected:
    /// The parameters of each such event in the log.
    json Sent(std::string_view event) const {
        // Reads the file afresh on each call, one JSON record a line, and throws if a line does
        // not parse. A missing file gives an empty array, and events moved to the older file are
        // not found.
        json found = json::array();
        std::istringstream lines(data.Read(AnalyticsLog::kFile));
        for (std::string line; std::getline(lines, line);)
            if (const json record = json::parse(line); record.at("event") == event)
                found.push_back(record.at("parameters"));
        return found;
    }
};

TEST_F(AnalyticsTest, AMatchSendsOneStartLevel) {
    PlayUntil(EGameState::PreparingForHideMode, 1, 1);
    EXPECT_EQ(Sent("start_level"), json::array());
    Until(EGameState::PlayingHideMode);
    Wait(3);
    EXPECT_EQ(Sent("start_level"), R"([{"level_name": "cottage_2", "game_mode": "hide"}])"_json);

    Announce(EGameState::PreparingForSeekMode);
    Announce(EGameState::PlayingSeekMode);
    // Announcing the same state again must add no event, so hide and seek make two in all.
    Announce(EGameState::PlayingSeekMode);
    ASSERT_EQ(Sent("start_level").size(), 2U);
    EXPECT_EQ(Sent("start_level")[1]["game_mode"], "seek");
}

TEST_F(AnalyticsTest, ImpressionsWithARevenueAndUncaughtExceptionsAreReported) {
    LaunchToMenu();
    AskForVideo();
    CloseAd();
    // No revenue is given here, so nothing is logged; the video's revenue of 0 does count as one.
    AdImpressionsAnalyticEvent(Network(), Resolve<IAnalytics>()).ImpressionSuccessEvent({.adUnit = "Unpaid"});
    EXPECT_EQ(Sent("ad_impression"), R"([{"ad_platform": "mediation", "ad_unit_name": "Brindlewick",
        "ad_source": "house", "ad_format": "Rewarded", "currency": "USD", "value": 0}])"_json);

    // The byte is not valid UTF-8 and the line break could split the record, yet Sent must still
    // be able to parse the log. First() makes it throw in one frame only.
    GetEngine().OnPhase(EPhase::Update).First().Subscribe([] { throw Error("Broken \xFF\nin two"); });
    game->Step();
    EXPECT_EQ(TakeErrors().size(), 1U);
    ASSERT_EQ(Sent("crash").size(), 1U);
    EXPECT_THAT(Sent("crash")[0]["message"].get<std::string>(), testing::HasSubstr("Broken"));
}

TEST_F(AnalyticsTest, TheLogKeepsToItsSizeAndSurvivesAFolderThatCannotBeWritten) {
    AnalyticsLog log(Folders::Inside(data.Path()));
    // At over 1000 bytes an event, this is more than 700 KB, which neither file may hold alone.
    for (double number = 0; number < 700; ++number)
        log.LogEvent("filler", {{"number", number}, {"text", std::string(1000, 'x')}});
    EXPECT_LE(data.Read(AnalyticsLog::kFile).size(), AnalyticsLog::kLargestFile);
    EXPECT_LE(data.Read(AnalyticsLog::kOlderFile).size(), AnalyticsLog::kLargestFile);
    EXPECT_EQ(Sent("filler").back()["number"], 699);

    // Preferences is a file, so nothing can be created inside it. Two lost events must give one
    // message.
    AnalyticsLog blocked(Folders::Inside(data.Path() / "Preferences"));
    blocked.LogEvent("first", {});
    blocked.LogEvent("second", {});
    EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("being dropped")).Times(1));
}

// Another program may swap a link in and out at the file while matches are played. Whenever it does, the events must
// stay in the data folder, also when the full file gives way to a new one.
TEST_F(AnalyticsTest, NoEventIsWrittenThroughALinkSwappedInAndOutAtTheFile) {
    namespace fs = std::filesystem;
    constexpr int kEvents = 4000; // Some sixteen times the file's size.
    const TempFolder elsewhere;
    elsewhere.Write("notes.txt", "a player's own notes");
    const fs::path path = data.Path() / AnalyticsLog::kFile, link = data.Path() / "swapped";
    AnalyticsLog log(Folders::Inside(data.Path()));
    log.LogEvent("opened", {});

    std::atomic<bool> playing = true;
    std::thread swapper([&] {
        std::error_code ignored;
        while (playing) {
            // The link is made under another name because creating it fails where a file exists,
            // while a rename replaces the log in one step. Errors are ignored, since an exception
            // leaving the thread would end the program.
            fs::create_symlink(elsewhere.Path() / "notes.txt", link, ignored);
            fs::rename(link, path, ignored);
            fs::remove(path, ignored);
        }
    });
    for (double number = 0; number < kEvents; ++number)
        log.LogEvent("filler", {{"number", number}, {"text", std::string(1000, 'x')}});
    playing = false;
    swapper.join();
    EXPECT_EQ(elsewhere.Read("notes.txt"), "a player's own notes");
}

} // namespace
} // namespace tests
