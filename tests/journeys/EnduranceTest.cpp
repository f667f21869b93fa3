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

// FENLOWE_LONG=10 makes these ten times as long: 200 matches, 500,000 frames of random touches and 200 kills.
namespace {

using namespace playtest;
using tests::LongRunFactor;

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
    int revisits = 0;
    LaunchToMenu();
    for (int match = 1; match <= 20 * LongRunFactor() || revisits == 0; ++match) {
        Play(*game, 1, match % 3 == 0 ? EMode::Seek : EMode::Hide, match % 6 == 5 ? EStyle::Idle : EStyle::Careful);
        game->Step(180);
        game->TakeLog();
        ForgetLog();
        if (match < 10)
            continue;
        const Sample now{LiveCounts::Now(), HeapBytes()};
        const auto [first, isFirst] = firstVisits.try_emplace(Observe(*game).at("segment"), now);
        if (isFirst)
            continue;
        ++revisits;
        SCOPED_TRACE(fmt::format("match {} on {}", match, first->first));
        // The items are drawn at random, and a popup first needed late stays loaded.
        EXPECT_NEAR(now.live.objects, first->second.live.objects, 40);
        EXPECT_NEAR(now.live.subscriptions, first->second.live.subscriptions, 10);
        EXPECT_EQ(now.live.tweens, first->second.live.tweens);
        EXPECT_EQ(now.live.tasks, first->second.live.tasks);
        EXPECT_LT(now.heap, first->second.heap + (2 << 20));
    }
}

class RandomTouches : public tests::GameTest, public testing::WithParamInterface<int> {};

TEST_P(RandomTouches, BreakNothingAndTheMenuCanStillBeReached) {
    options.seed = static_cast<std::uint64_t>(GetParam());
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
        Play(*game, 0, EMode::Hide, EStyle::Careful);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTouches, testing::Range(1, 21));

TEST_F(Endurance, TheSameSeedAndTouchesGiveTheSameGameFrameForFrame) {
    const auto record = [this](std::uint64_t seed) {
        const tests::TempFolder fresh;
        fresh.Write("Preferences", data.Read("Preferences"));
        options.dataFolder = fresh.Path();
        options.seed = seed;
        Launch();
        std::vector<std::size_t> frames;
        game->OnFrame().Subscribe([&] { frames.push_back(std::hash<std::string>()(Observe(*game).dump())); });
        Play(*game, 1, EMode::Hide, EStyle::Careful);
        Monkey(*game, 900);
        Quit();
        return frames;
    };
    const std::vector<std::size_t> first = record(5);
    EXPECT_TRUE(first == record(5));
    EXPECT_FALSE(first == record(6));
}

TEST_F(Endurance, AKillAtAnyMomentNeitherTearsNorResetsASave) {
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
            close(started[1]);
            while (true) {
                Resolve<IMoneyState>().Add(1);
                Resolve<IProfileState>().AddKeys(1);
                GetEngine().AnnouncePause();
            }
        }
        close(started[1]);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 40'000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        for (const char* file : {"Popup", "Settings", "Characters", "Money", "Profile", "Customization", "Tutorial"})
            ASSERT_TRUE(nlohmann::json::accept(data.Read(file))) << file << ": " << data.Read(file);
        const std::uint32_t balance = nlohmann::json::parse(data.Read("Money")).at("money");
        ASSERT_GE(balance, lastBalance);
        lastBalance = balance;
    }
    EXPECT_GT(lastBalance, 0u);
}

} // namespace
