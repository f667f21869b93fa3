/*
 * Plays the game for long stretches and kills it at random moments, to check that nothing piles up
 * between matches, that random touches leave it playable, that a run can be repeated from its
 * seed, and that saves outlive a sudden death. The first tests drive the game in this process. The
 * kill tests fork a child which launches a game of its own, and once it is dead the parent reads
 * the save files it left behind. A pipe tells the parent when the child is ready, so the random
 * delay before the kill starts at a known point.
 */
#include "game/saves/MoneyState.h"
#include "game/saves/ProfileState.h"
#include "playtest/Monkey.h"
#include "playtest/Observe.h"
#include "playtest/Play.h"
#include "support/GameTest.h"

#include <malloc.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <thread>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

// FENLOWE_LONG=10 makes these ten times as long: 200 matches, 500,000 frames of random touches, 200 kills anywhere
// and 200 kills while a chest opens or a hat is bought.
namespace {

using namespace playtest;
using tests::LongRunFactor;

// The sanitizer puts its own allocator in place of malloc, so under it the figure has to come from
// there and not from mallinfo2.
std::size_t HeapBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class Endurance : public tests::GameTest {};

TEST_F(Endurance, MatchAfterMatchInBothModesLeavesNothingBehind) {
    struct Sample {
        LiveCounts live;
        std::size_t heap;
    };
    // The menu of a segment looks the same each time, whatever was played in between.
    std::map<std::string, Sample> firstVisits;
    // Counts the comparisons made, because a first visit to a segment only stores a baseline and
    // checks nothing.
    int revisits = 0;
    LaunchToMenu();
    // The loop runs past its usual count until some segment has come up twice; without that the
    // test could pass with nothing compared.
    for (int match = 1; match <= 20 * LongRunFactor() || revisits == 0; ++match) {
        // The pattern repeats every six matches: 3 and 6 are Seek, 5 is Idle, the rest are careful
        // hiding. An idle match is always a Hide one, since a number that leaves 5 when divided by
        // 6 is not divisible by 3.
        Play(*game, 1, match % 3 == 0 ? EMode::Seek : EMode::Hide, match % 6 == 5 ? EStyle::Idle : EStyle::Careful);
        game->Step(180);
        game->TakeLog();
        ForgetLog();
        // The first nine matches only warm the game up, so what is loaded once during them does
        // not count as growth.
        if (match < 10)
            continue;
        const Sample now{LiveCounts::Now(), HeapBytes()};
        // try_emplace leaves a stored sample alone, so later visits are measured against the first
        // one and not the one before. A small leak in each match therefore adds up until it breaks
        // a limit.
        const auto [first, isFirst] = firstVisits.try_emplace(Observe(*game).at("segment"), now);
        if (isFirst)
            continue;
        ++revisits;
        SCOPED_TRACE(fmt::format("match {} on {}", match, first->first));
        // The items are drawn at random, and a popup first needed late stays loaded.
        EXPECT_NEAR(now.live.objects, first->second.live.objects, 40);
        EXPECT_NEAR(now.live.subscriptions, first->second.live.subscriptions, 10);
        // Tweens and tasks get no slack, unlike objects and subscriptions: one left running is
        // enough to fail.
        EXPECT_EQ(now.live.tweens, first->second.live.tweens);
        EXPECT_EQ(now.live.tasks, first->second.live.tasks);
        // The allowance is 2 MiB in total since the first visit, not for each match, and a heap
        // that has shrunk passes.
        EXPECT_LT(now.heap, first->second.heap + (2 << 20));
    }
}

class RandomTouches : public tests::GameTest, public testing::WithParamInterface<int> {};

TEST_P(RandomTouches, BreakNothingAndTheMenuCanStillBeReached) {
    options.seed = static_cast<std::uint64_t>(GetParam());
    // Even seeds start with progress and money, odd ones with nothing but empty preferences. Seed
    // 8 gives StartAtLevel(3, 2) and 2000 coins.
    if (GetParam() % 2 == 0) {
        StartAtLevel(GetParam() % 5, GetParam() % 3);
        data.Write("Money", R"({"money":2000})");
    } else {
        data.Write("Preferences", "{}");
    }
    Launch();
    Resolve<IProfileState>().AddKeys(GetParam());
    for (int stretch = 0; stretch < LongRunFactor(); ++stretch) {
        Monkey(*game, 2500);
        // Zero matches are asked for, so this call is only about getting back to the menu from
        // wherever the touches led.
        Play(*game, 0, EMode::Hide, EStyle::Careful);
    }
}

// Range leaves out its end, so the seeds are 1 to 20, ten odd and ten even.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomTouches, testing::Range(1, 21));

TEST_F(Endurance, TheSameSeedAndTouchesGiveTheSameGameFrameForFrame) {
    const auto record = [this](std::uint64_t seed) {
        // Each run gets a new folder holding only the preferences, so progress saved by one run
        // cannot change the next. The folder is declared first and so lasts until after Quit.
        const tests::TempFolder fresh;
        fresh.Write("Preferences", data.Read("Preferences"));
        options.dataFolder = fresh.Path();
        options.seed = seed;
        Launch();
        std::vector<std::size_t> frames;
        // One hash for each frame keeps the record small, and still shows a difference that lasts
        // a single frame. The callback writes to a local vector, which is why Quit comes before
        // the return.
        game->OnFrame().Subscribe([&] { frames.push_back(std::hash<std::string>()(Observe(*game).dump())); });
        Play(*game, 1, EMode::Hide, EStyle::Careful);
        Monkey(*game, 900);
        Quit();
        return frames;
    };
    const std::vector<std::size_t> first = record(5);
    EXPECT_TRUE(first == record(5));
    // Another seed has to give another record; otherwise hashes that ignore the game's state would
    // pass the check above.
    EXPECT_FALSE(first == record(6));
}

TEST_F(Endurance, AKillAtAnyMomentNeitherTearsNorResetsASave) {
    // One full run comes first and is quit before any fork, so the children do not inherit a
    // running game.
    Launch();
    Quit();
    RandomGenerator random(3);
    std::uint32_t lastBalance = 0;
    for (int kills = 0; kills < 20 * LongRunFactor(); ++kills) {
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            // It spends nearly all its time saving, which is when a kill would do harm.
            Launch();
            // Nothing is ever written to the pipe: closing this end is the signal. It follows
            // Launch, so the delay is not spent on starting up.
            close(started[1]);
            while (true) {
                Resolve<IMoneyState>().Add(1);
                Resolve<IProfileState>().AddKeys(1);
                GetEngine().AnnouncePause();
            }
        }
        // The parent must give up its own copy of the write end, or the read below would never see
        // the end of the pipe and would wait forever.
        close(started[1]);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 40'000)));
        kill(child, SIGKILL);
        // Waiting for the child to be gone means that no write of its own can still be under way
        // when the files are read.
        waitpid(child, nullptr, 0);

        for (const char* file : {"Popup", "Settings", "Characters", "Money", "Profile", "Customization", "Tutorial"})
            ASSERT_TRUE(nlohmann::json::accept(data.Read(file))) << file << ": " << data.Read(file);
        const std::uint32_t balance = nlohmann::json::parse(data.Read("Money")).at("money");
        // Each child goes on from the save the last one left, so a lower balance means lost
        // progress. An equal one is fine, as the kill may fall before anything new is saved.
        ASSERT_GE(balance, lastBalance);
        lastBalance = balance;
    }
    // Balances that stayed at zero would satisfy the loop, so at least one coin must have reached
    // the disk.
    EXPECT_GT(lastBalance, 0u);
}

/// Starts the game in a child process, brings it to a moment, and kills it at a random time after that.
class Kills : public tests::GameTest {
protected:
    /// `reach` runs in the child and returns once the game stands at the moment; `act` then runs, and frames after it.
    void KillAfter(const std::function<void()>& reach, const std::function<void()>& act,
                   std::chrono::microseconds latest) {
        std::array<int, 2> ready{};
        ASSERT_EQ(pipe(ready.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            Launch();
            reach();
            // `reach` is done before this signal and `act` starts after it, so the kill falls
            // between the start of `act` and `latest`, give or take scheduling.
            close(ready[1]);
            act();
            while (true)
                game->Step();
        }
        close(ready[1]);
        char nothing = 0;
        ASSERT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, static_cast<int>(latest.count()))));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }

    nlohmann::json Stored(const char* file) const { return nlohmann::json::parse(data.Read(file)); }

    /// The opening steps of all the saved hats, and whether hat 1 is bought.
    std::pair<int, bool> StoredHats() const {
        const nlohmann::json customization = Stored("Customization");
        std::pair<int, bool> hats{0, false};
        for (const auto& hat : customization.at("costumesDatasOrvik")) {
            const int id = hat.at("ID");
            // Hat 0 is left out of the sum. The save that the test below prepares gives 2 for hat
            // 1 and 1 for each of eleven others, 13 in all.
            hats.first += id != 0 ? hat.at("CurrentOpeningNonRewardedStep").get<int>() : 0;
            hats.second |= id == 1 && hat.at("IsBought").get<bool>();
        }
        return hats;
    }

    RandomGenerator random{7};
};

TEST_F(Kills, AKillWhileAChestOpensOrAHatIsBoughtNeverTakesThePriceWithoutThePrize) {
    // Hat 1 is for sale; the others need a piece more.
    nlohmann::json hats;
    for (int id = 1; id <= 12; ++id)
        hats.push_back({{"ID", id}, {"CurrentOpeningNonRewardedStep", id == 1 ? 2 : 1}, {"MaxOpeningSteps", 2}});
    const std::string customization = nlohmann::json{{"nextCostumeID", 2}, {"costumesDatasOrvik", hats}}.dump();
    struct Purchase {
        const char* name;
        const char *menuButton, *button;
        std::chrono::microseconds latest; // About the whole of it, headless in a release build.
        std::function<bool()> paid, given;
    };
    // A chest takes all 3 keys and gives either an opening step, which lifts the sum of 13, or
    // coins on top of the 500. A hat takes coins and sets IsBought.
    const Purchase purchases[] = {
        {"chest", "MenuView.rewardButton", "ChestsUIView.openChestButton", std::chrono::milliseconds(8),
         [&] { return Stored("Profile").at("keysCount") == 0; },
         [&] { return StoredHats().first > 13 || Stored("Money").at("money") > 500; }},
        {"hat", "MenuView.storeButton", "CustomizationMenuItemView.button#0", std::chrono::milliseconds(4),
         [&] { return Stored("Money").at("money") < 500; }, [&] { return StoredHats().second; }},
    };
    std::map<std::string, int> outcomes;
    for (int kill = 0; kill < 10 * LongRunFactor(); ++kill) {
        // The saves are written anew each round, because `paid` and `given` compare them with
        // these exact starting amounts.
        StartAtLevel(1);
        data.Write("Profile", R"({"currentLevel":1,"currentLevelWithSegments":1,"keysCount":3,)"
                              R"("isHideTutorialComplete":true,"isCatchTutorialComplete":true})");
        data.Write("Money", R"({"money":500})");
        data.Write("Customization", customization);

        const Purchase& purchase = purchases[kill % 2];
        const auto reach = [&] {
            LaunchToMenu();
            game->Tap(purchase.menuButton);
            game->UntilWidget(purchase.button);
        };
        KillAfter(reach, [&] { game->Tap(purchase.button); }, purchase.latest);
        const bool paid = purchase.paid(), given = purchase.given();
        // Price and prize are read from different files, so a kill can fall between the two. A
        // prize without its price is accepted, the reverse is not.
        ASSERT_TRUE(given || !paid) << purchase.name << " paid for with nothing after kill " << kill;
        ++outcomes[fmt::format("{}: {}", purchase.name,
                               paid ? "paid and given" : (given ? "given free" : "untouched"))];
    }
    for (const auto& [outcome, count] : outcomes) // How the kills fell, in the test's report.
        RecordProperty(outcome, count);
}

} // namespace
