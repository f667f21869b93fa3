/*
 * Checks the flow of a match at two levels. FlowTest builds single services around small
 * hand-written implementations of their interfaces, which record calls or return predictable
 * numbers, so the order of states, the steering and the searches can be traced exactly.
 * LevelSpawnTest launches the whole game to the menu and inspects what it has set up through
 * Resolve. Assets and saves that such a test changes are therefore written before the launch.
 */
#include "engine/assets/Fields.h"
#include "engine/async/Wait.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "framework/utilities/GameCamera.h"
#include "framework/utilities/InputHandler.h"
#include "framework/utilities/RandomProvider.h"
#include "game/flow/AppStates.h"
#include "game/flow/CharacterMovingService.h"
#include "game/flow/GameStateController.h"
#include "game/holders/BonusDataHolder.h"
#include "game/holders/HidingBotDataHolder.h"
#include "game/holders/HunterDataHolder.h"
#include "game/holders/HunterGoalsDataHolder.h"
#include "game/holders/LevelDataHolder.h"
#include "game/holders/PlayerDataHolder.h"
#include "game/holders/RoomDataHolder.h"
#include "game/level/ActorServices.h"
#include "game/level/DisguisingObjectPositionFindingUtils.h"
#include "game/level/LevelParameterCalculator.h"
#include "game/level/NavMeshPathFinder.h"
#include "game/models/GameProcessModel.h"
#include "game/models/HidingBotModel.h"
#include "game/models/HunterGoalModel.h"
#include "game/models/HunterModel.h"
#include "game/models/LevelModel.h"
#include "game/models/PlayerModel.h"
#include "game/saves/MoneyState.h"
#include "game/saves/ProfileState.h"
#include "game/saves/TutorialState.h"
#include "game/settings/DisguisingSettingDatabase.h"
#include "game/settings/HunterSettingsDatabase.h"
#include "game/views/CoinView.h"
#include "game/views/LevelMarkers.h"
#include "playtest/Observe.h"
#include "support/GameTest.h"

#include <regex>

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum EGameState;
using FlowTest = tests::EngineTest;

/// Takes a frame to enter, and writes down what happens to it.
struct Diarist final : AStateExecuteService {
    Diarist(std::string& diary, char name, std::vector<EGameState> states) : diary(diary), name(name) {
        SetRelativeState(std::move(states));
    }
    Task<> OnStateEnter() override {
        diary += {'+', name};
        co_await NextFrame();
        // The dot marks a finished entry, so "+P.+S." shows that S was entered after P had
        // completed; overlapping entries would read "+P+S..".
        diary += '.';
    }
    void OnStateExit() override { diary += {'-', name}; }

    std::string& diary;
    char name;
};

TEST_F(FlowTest, ServicesAreEnteredInTurnAndKeptAcrossSharedStates) {
    std::string diary;
    Diarist level(diary, 'L', {LevelConfiguration}), prepare(diary, 'P', {PreparingForHideMode});
    Diarist shared(diary, 'S', {PlayingHideMode, PreparingForHideMode}), hide(diary, 'H', {PlayingHideMode});
    const std::vector<IStateExecuteService*> services{&level, &prepare, &shared, &hide};
    GameProcessModel model;
    GameStateController controller(model, services);

    // Services that leave are exited first, then new ones are entered in list order. S belongs to
    // both hide states, so it is missing from "-P+H.". Repeating LevelConfiguration enters L again
    // without an exit, while repeating PlayingHideMode does nothing.
    const std::pair<EGameState, const char*> steps[] = {
        {LevelConfiguration, "+L."}, {LevelConfiguration, "+L."}, {PreparingForHideMode, "-L+P.+S."},
        {PlayingHideMode, "-P+H."},  {PlayingHideMode, ""},       {Win, "-S-H"}};
    for (const auto& [state, expected] : steps) {
        Await(controller.SetGameProcessState(state));
        // The exchange empties the diary as it is read, so each step is compared by itself.
        EXPECT_EQ(std::exchange(diary, ""), expected);
        EXPECT_EQ(model.State().Value(), state);
    }
}

TEST_F(FlowTest, LeavingAStateCallsOffItsDelayedAction) {
    struct Delayed final : AExecuteWithDelayStateService {
        explicit Delayed(ICooldownService& cooldowns) : AExecuteWithDelayStateService(cooldowns) {}
        float Delay() const override { return 1; }
        void ExecuteAfterDelay() override { ++runs; }
        int runs = 0;
    };
    CooldownService cooldowns;
    Delayed service(cooldowns);
    const auto runsAfter = [&](int frames) {
        for (; frames > 0; --frames) {
            // The cooldowns are not hooked to the engine here, so every frame needs its own tick.
            Step();
            cooldowns.Tick();
        }
        return service.runs;
    };
    service.OnStateEnter().Forget();
    runsAfter(40);
    service.OnStateExit();
    service.OnStateEnter().Forget();
    // Had the first delay survived the exit, its 40 frames and these 50 together would have passed
    // the second and run the action. The new delay starts from zero, completes within the next 100
    // frames and does not repeat.
    EXPECT_EQ(runsAfter(50), 0);
    EXPECT_EQ(runsAfter(100), 1);
}

TEST_F(FlowTest, ADragSteersAtFullSpeedRelativeToTheCamera) {
    struct Steering final : ACharacterMovingService, IVelocityControllableModel {
        Steering(IInputHandler& input, IGameCamera& camera) : ACharacterMovingService(input, camera) {}
        IVelocityControllableModel& GetModel() const override { return *model; }
        float GetMovingSpeed() const override { return 60; }
        void MoveByMotion(Vector3 motion) override { last = motion; }
        // GetModel is const, and inside it this points to a const object, so the modifiable model
        // is reached through a stored pointer.
        IVelocityControllableModel* model = this;
        Vector3 last = kZero;
    };
    auto& camera = Instantiate(LoadTemplate("templates/game_camera"))->RequireComponent<GameCamera>();
    // With the camera turned by 90 degrees, a drag upwards moves along +x and a drag to the right
    // along -z. The tilt of 55 has to drop out, as the motion stays level and keeps its full
    // length.
    Use<Scenes>().FindAll<VirtualCamera>().front()->Owner().SetRotation(Euler(55, 90, 0));
    InputHandler input;
    Steering steering(input, camera);

    input.ExecutePointerDown({}); // Before the service listens.
    // The press is already under way when the state is entered, and the drags that follow must
    // steer all the same.
    Await(steering.OnStateEnter());
    // Drags of length 2, 400 and 50 all give a motion of length 1, so only their direction counts.
    // For (30, 40) that is (0.6, 0.8): the 0.8 upwards becomes x and the 0.6 to the right becomes
    // -z.
    for (const auto& [drag, motion] :
         {std::pair<Vector2, Vector3>{{0, 2}, {1, 0, 0}}, {{400, 0}, {0, 0, -1}}, {{30, 40}, {0.8f, 0, -0.6f}}}) {
        input.ExecuteDragContinued(drag);
        Step();
        EXPECT_LT(Distance(steering.last, motion), 1e-3f);
    }
    // No step comes before the check, so the release itself has to send the zero motion instead of
    // leaving it to the next frame.
    input.ExecutePointerUp(std::nullopt);
    EXPECT_EQ(steering.last, kZero);

    steering.OnStateExit();
    input.ExecutePointerDown({});
    input.ExecuteDragContinued({5, 5});
    Step();
    EXPECT_EQ(steering.last, kZero);
}

TEST_F(FlowTest, HuntersCheckAFewGoalsInEachRoomAndKeepApart) {
    RoomDataHolder rooms;
    rooms.SetRoomsCount(4);
    const auto settings = LoadAsset<HunterSettingsDatabase>("settings/hunter");
    ASSERT_EQ(settings->CheckTargetsPerRoom(), 2);
    HunterGoalsDataHolder goals(rooms, *settings);
    // Room 3 gets no goals, and room 1 is listed ahead of room 0, so going by rooms gives another
    // order than going by the list.
    for (const int room : {1, 1, 1, 0, 0, 0, 2})
        goals.AddHunterGoalModel(std::make_shared<HunterGoalModel>(EHunterGoalType::Ordinary, room));
    const auto first = std::make_shared<HunterModel>(), second = std::make_shared<HunterModel>();
    // Takes the goal out once it is given, with -1 for none left; the removal then runs with an
    // empty goal. The braces of the list below guarantee calls from left to right, which matters
    // because each one changes what remains.
    const auto visit = [&](const std::shared_ptr<IHunterModel>& hunter) {
        const HunterGoal goal = goals.TryGetHunterGoalModel(hunter);
        goals.RemoveHunterGoal(goal);
        return goal ? goal->RoomID() : -1;
    };
    // The first passes over the second's room; then it finds room 3 empty, and takes the first goal of all.
    const std::vector visits{visit(first), visit(second), visit(first), visit(first),
                             visit(first), visit(first),  visit(first), visit(first)};
    // The limit of two sends the first hunter away from room 0 while one goal is still there.
    // Seven goals were added, so the eighth visit gets nothing.
    EXPECT_THAT(visits, ElementsAre(0, 1, 0, 2, 1, 0, 1, -1));
}

/// Three rooms, and a count of the draws in each stay in one. Each point lies a metre further along x.
struct CountingRooms final : ILevelParameterCalculator, INavMeshPathFinder {
    int RoomsCount() const override { return 3; }
    void CashLevel(const ILevelView&) override {}
    // Each draw returns its running number as x, so a position tells how many draws led to it.
    Vector3 GetRandomPointInsideLevel() override {
        ++draws.back();
        return kRight * static_cast<float>(++drawn);
    }
    // Every change of room opens a new counter. The id returned is 0, unlike the 2 of
    // CurrentRoomID, so a result shows which of the two it came from.
    int GetRoomIDAndSetNext() override {
        draws.push_back(0);
        return 0;
    }
    int CurrentRoomID() const override { return 2; }
    void CreateFinderView(Vector3) override {}
    bool IsPathAvailable(Vector3 point) override { return point.x <= reach; }
    Vector3 Origin() const override { return {7, 0, 7}; }

    std::vector<int> draws{0};
    int drawn = 0;
    // Points up to this x have a path. At the default of 0 none has, since the first draw lies at
    // 1.
    float reach = 0;
};

TEST_F(FlowTest, AHopelessSearchSpendsItsBudgetRoomByRoomAndEnds) {
    CountingRooms level;
    DisguisingObjectPositionFindingUtils search(*LoadAsset<DisguisingSettingDatabase>("settings/disguises"), level,
                                                level);
    // Nothing can be reached, so the search gives up and falls back to the path finder's origin.
    EXPECT_EQ(search.GetPoint(0, 15).position, level.Origin());
    // Each sum below spells out one room pass by pass, for 19, 14, 9 and 6 draws. Fewer rooms
    // would be padded with zeros here and fail the comparison; counters past the fourth are
    // dropped.
    level.draws.resize(4);
    EXPECT_THAT(level.draws, ElementsAre(5 + 5 + 5 + 4, 4 + 4 + 3 + 3, 3 + 2 + 2 + 2, 1 + 1 + 4));
    EXPECT_THAT(LogLines(), testing::Contains("[DisguisingObjectPositionFindingUtils] Critical try"));
}

TEST_F(FlowTest, WithNoFreeSpotTheSearchSettlesForTheLastThatCanBeReached) {
    SceneObject& zone = CreateObject("Everywhere");
    zone.SetLayer(LayerNamed("NoDisguise"));
    // Covers 50 m each way from the origin, and with it all nine reachable points, so none of them
    // is free.
    zone.AddComponent<BoxCollider>().SetSize(Vector3(100));
    CountingRooms level;
    level.reach = 9;
    DisguisingObjectPositionFindingUtils search(*LoadAsset<DisguisingSettingDatabase>("settings/disguises"), level,
                                                level);
    const PointData point = search.GetPoint(0, 15);
    // Draws from 10 on are out of reach, so 9 is the last one usable. It is recorded in AllPoints
    // although it was not free.
    EXPECT_EQ(point.position, kRight * level.reach);
    EXPECT_EQ(point.roomID, level.CurrentRoomID());
    EXPECT_THAT(search.AllPoints(), ElementsAre(point.position));
    EXPECT_THAT(LogLines(), testing::Contains(HasSubstr("The level has no free point")));
}

TEST_F(FlowTest, ACrowdedSearchLowersItsDistanceByAFifthEachPass) {
    // The space after $1 matters, as "$120" would be read as a reference to group 12. The old
    // value is matched up to the next comma.
    WriteAsset("wide_apart.json", std::regex_replace(Use<Assets>().ReadFile("settings/disguises.json"),
                                                     std::regex(R"(("minObjectDistance":)[^,]*)"), "$1 20"));
    CountingRooms level;
    level.reach = 1000;
    DisguisingObjectPositionFindingUtils search(*LoadAsset<DisguisingSettingDatabase>("wide_apart"), level, level);
    // This is draw 1. The second search spends draws 2 to 6 and 7 to 11, which lie at most 10 m
    // away. At 20 x 0.8 x 0.8 = 12.8 m, draws 12 and 13 fail with 11 and 12 m, and draw 14 passes
    // with 13 m.
    const Vector3 first = search.GetPoint(0, 15).position;
    // Five draws each at 20 m and 16 m, and then the third at 12.8 m is far enough.
    EXPECT_EQ(search.GetPoint(0, 15).position, first + kRight * 13.0f);
}

TEST_F(FlowTest, EachBoxsShareIsHeldAgainstTheRollByItself) {
    SceneObject& root = CreateObject("Level");
    auto& level = root.AddComponent<LevelView>();
    RandomProvider random;
    LevelParameterCalculator calculator(random);
    EXPECT_THAT(tests::ErrorOf([&] { calculator.CashLevel(level); }), HasSubstr("no rooms"));

    // The boxes are added out of size order, while the counts below hold only if the smallest
    // share is tried first. Each box sits at ten times its width.
    for (const float width : {3.0f, 1.0f, 2.0f}) {
        SceneObject& box = root.AddChild("Box");
        box.SetLocalPose({10 * width, 0, 0}, kNoRotation, {width, 1, 6});
        auto& room = box.AddComponent<RoomCollider>();
        room.SetRoomColliderData({box.AddComponent<BoxCollider>(), 0});
        level.Edit().levelColliders.emplace_back(room);
    }
    calculator.CashLevel(level);
    std::array<int, 4> hits{};
    // A box reaches at most 1.5 to either side of its centre, so x divided by 10 and rounded gives
    // its width back.
    for (int draw = 0; draw < 10100; ++draw)
        ++hits.at(std::lround(calculator.GetRandomPointInsideLevel().x / 10));
    // Areas of 6, 12 and 18 make shares of 16.7, 33.3 and 50 percent, which are not added up. Of
    // the 101 rolls from 0 to 100, the first 17 go to the smallest box, the next 17 to the middle
    // one and the other 67 to the largest. At 100 draws for each roll that is 1700, 1700 and 6700.
    EXPECT_NEAR(hits[1], 1700, 150);
    EXPECT_NEAR(hits[2], 1700, 150);
    EXPECT_NEAR(hits[3], 6700, 150);
}

using LevelSpawnTest = tests::GameTest;

TEST_F(LevelSpawnTest, APathFinderWithoutAnAgentAnswersNoPath) {
    WriteAsset("agentless.json", R"({"NavMeshPathFinderView": {}})");
    LaunchToMenu();
    INavMeshPathFinder& shipped = Resolve<INavMeshPathFinder>();
    const Vector3 goal = Resolve<IHunterGoalsDataHolder>().HunterGoalModels().at(0)->Position();
    // Proves that the goal itself can be reached, so the refusals below come from the finder
    // without an agent.
    ASSERT_TRUE(shipped.IsPathAvailable(goal));

    NavMeshPathFinder agentless(LoadTemplate("agentless")->RequireComponent<NavMeshPathFinderView>(),
                                Resolve<ILevelDataHolder>());
    EXPECT_FALSE(agentless.IsPathAvailable(goal)) << "before it has a view";
    agentless.CreateFinderView(shipped.Origin());
    EXPECT_FALSE(agentless.IsPathAvailable(goal));
}

TEST_F(LevelSpawnTest, TheProfilesSegmentGetsItemsInEveryRoomClearOfTheWalls) {
    // One win on level 3 leads to its second segment; three wins, as many as it has segments, lead
    // back to the first.
    StartAtLevel(3, 1);
    LaunchToMenu();
    EXPECT_EQ(Resolve<ILevelDataHolder>().LevelRoot().Name(), "camp_2");
    const auto& settings = Resolve<IDisguisingSettingDatabase>();
    const auto& goals = Resolve<IHunterGoalsDataHolder>().HunterGoalModels();
    EXPECT_EQ(std::ssize(goals), settings.CountOrdinaryItemsOnLevel());
    std::set<int> rooms;
    for (const HunterGoal& goal : goals) {
        rooms.insert(goal->RoomID());
        EXPECT_TRUE(Resolve<INavMeshPathFinder>().IsPathAvailable(goal->Position()));
        EXPECT_TRUE(OverlapSphere(goal->Position(), 0.5f, LayerMask::Of({"Walls", "Furniture"})).empty());
    }
    // The set keeps each room once, so the sizes agree only if no room was left without an item.
    EXPECT_EQ(std::ssize(rooms), Resolve<ILevelParameterCalculator>().RoomsCount());

    // Quitting saves the profile, so it has to come before the next one is written.
    Quit();
    StartAtLevel(3, 3);
    LaunchToMenu();
    EXPECT_EQ(Resolve<ILevelDataHolder>().LevelRoot().Name(), "camp_1")
        << "more wins than segments start the level again";
}

TEST_F(LevelSpawnTest, TooFewSpawnPointsStopTheStartByName) {
    // Replaces the tutorial level before the launch with one that lists a single bot spawning
    // point where five are needed.
    WriteAsset("levels/tutorial.json",
               R"({"instance": "levels/cottage_1", "LevelView": {"botBotSpawningPoints": ["#Bot1"]}})");
    EXPECT_ANY_THROW(LaunchToMenu());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tutorial needs at least 5 in botBotSpawningPoints")));
}

TEST_F(LevelSpawnTest, AHundredRebuildsOverEverySegmentLeaveNothingBehind) {
    LaunchToMenu();
    IProfileState& profile = Resolve<IProfileState>();
    // Until this tutorial is complete a win does not lead on from level 0, and the loop would not
    // get past it.
    profile.CompleteHideTutorial();
    Resolve<ITutorialState>().CompleteSwipeTutorial();
    const auto levels = std::ssize(Resolve<IGameModelDatabase>().LevelInfos());
    std::map<std::string, playtest::LiveCounts> firstVisits;
    for (int round = 0; round < 100; ++round) {
        // Each round moves on by one segment, and from the last level back to 0, so in 100 rounds
        // each of the 13 segments is built at least seven times.
        profile.IncreaseVictoriesOnLevel();
        if (profile.CurrentLevel().Value() == levels)
            profile.SetLevel(0);
        Await(Resolve<IAppStateService>().GoToStateAsync<AppStateLevelConfiguration>());
        game->Step(30);
        const playtest::LiveCounts now = playtest::LiveCounts::Now();
        const std::string segment = Resolve<ILevelDataHolder>().LevelRoot().Name();
        // On a first visit try_emplace inserts the counts and they are compared with themselves.
        // Later visits find the first entry unchanged, so growth by a single object fails.
        ASSERT_EQ(now, firstVisits.try_emplace(segment, now).first->second) << segment << " in round " << round;
    }
    EXPECT_EQ(firstVisits.size(), 13U);
}

TEST_F(LevelSpawnTest, TheOtherFiveAreBotsAndTheHunterHearsTheLatestNoise) {
    // Character 2 is the player's, so the bots must be the five other types.
    data.Write("Characters", R"({"CharactersDatas":[{"Type":2,"OpeningStep":9}],"CurrentCharacterID":2})");
    LaunchToMenu();
    game->Tap("MenuView.playButton");
    game->Until("the bots", [this] { return !Resolve<IHidingBotDataHolder>().HidingBotModels().empty(); });
    std::vector<std::string_view> bots;
    for (const auto& bot : Resolve<IHidingBotDataHolder>().HidingBotModels())
        bots.push_back(EnumName(bot->Type()));
    EXPECT_THAT(bots, ElementsAre("Orvik", "Dovrin", "Rusko", "Wendal", "Zorbel"));

    // The noises are made in turn, and the second has to replace the first.
    for (const Vector3& place : {kOne, kRight})
        Resolve<IPlayerDataHolder>().PlayerModel()->MakeNoise().Execute({false, place});
    EXPECT_EQ(Resolve<IHunterDataHolder>().HunterModel()->NoiseHearingData().noiseData.position, kRight);
}

TEST_F(LevelSpawnTest, ACoinPaysOnceAndOnlyDuringTheMatch) {
    LaunchToMenu();
    auto& bonuses = Resolve<BonusesInitializeService>();
    Await(bonuses.OnStateEnter());
    const ILevelModel& level = *Resolve<ILevelDataHolder>().LevelModel();
    EXPECT_EQ(Resolve<IBonusDataHolder>().BonusViews().size(), level.KeysSpawnPoints().size());
    const auto coinsAfterTouching = [&](int coin) {
        // Moves the player onto the coin and then back to its spawning point, so that the next
        // call is a new touch and not a contact that never ended.
        for (const Vector3& place :
             {level.CoinsSpawnPoints().at(coin)->Position(), level.PlayerSpawnPoints()[0]->Position()}) {
            Resolve<IPlayerDataHolder>().PlayerModel()->View()->Transform().SetPosition(place);
            game->Step(3);
        }
        return Resolve<IMoneyState>().MoneyCollectedOnLevel().Value();
    };
    EXPECT_EQ(coinsAfterTouching(0), 1U);
    // The same coin adds nothing a second time. After the exit, even a coin not touched before
    // leaves the sum at 1.
    EXPECT_EQ(coinsAfterTouching(0), 1U);
    bonuses.OnStateExit();
    EXPECT_EQ(coinsAfterTouching(1), 1U);
}

} // namespace
} // namespace game
