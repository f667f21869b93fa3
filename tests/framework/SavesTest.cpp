#include "framework/persistence/CommonDataService.h"
#include "framework/persistence/PersistentData.h"
#include "framework/persistence/SettingsService.h"
#include "platform/preferences/Preferences.h"
#include "support/EngineTest.h"

namespace {

using namespace framework;
using namespace testing;
using tests::ErrorOf;
using Path = std::filesystem::path;

/// The real disk, but for the operations that are told to fail, on every file or on the one named. A failing write
/// leaves half its bytes.
class FlakyDisk final : public platform::FileSystem {
public:
    std::string failing, failingFile;
    int writes = 0;
    std::vector<std::string> stored; // The files whose new record took the old one's place, in that order.

    std::string Read(const Path& path) override { return Trip("read", path), FileSystem::Read(path); }
    void CreateFolders(const Path& folder) override { Trip("folders", folder), FileSystem::CreateFolders(folder); }
    void Sync(const Path& path) override { Trip("sync", path), FileSystem::Sync(path); }
    void Rename(const Path& from, const Path& to) override {
        Trip("rename", to), FileSystem::Rename(from, to);
        stored.push_back(to.filename().string());
    }
    void Write(const Path& path, std::string_view bytes) override {
        ++writes;
        FileSystem::Write(path, failing == "write" ? bytes.substr(0, bytes.size() / 2) : bytes);
        Trip("write", path);
    }

private:
    void Trip(std::string_view operation, const Path& path) const {
        if (operation == failing && (failingFile.empty() || path.filename().string().starts_with(failingFile)))
            throw Error("The disk failed to {}", operation);
    }
};

struct PurseVo {
    std::uint32_t coins = 5;
    std::vector<std::int16_t> gems;

    void Persist(auto& field) {
        field("coins", coins);
        field("gems", gems);
    }
};

struct PurseDao final : LocalStorageDao<PurseDao, IDao<PurseVo>> {
    explicit PurseDao(const FileUtils& files, std::string_view name = "Purse") : LocalStorageDao(files, name) {}
};

struct Purse final : APersistentData<PurseVo> {
    Purse(PurseDao& dao, const ICrashChecker& crashChecker) : APersistentData(dao, crashChecker), vo(dao.Load({})) {}
    PurseVo ConvertToJo() override { return vo; }
    void Set(std::uint32_t coins) { vo.coins = coins, SetDirty(); }
    void Spend(std::uint32_t coins) { vo.coins -= coins, SetDirtyBySpending(); }

    PurseVo vo;
};

std::string Stored(int coins) {
    return fmt::format(R"({{"coins":{},"gems":[]}})", coins);
}

class SavesTest : public tests::EngineTest {
protected:
    tests::TempFolder folder;
    FlakyDisk disk;
    FileUtils files{disk, platform::Folders::Inside(folder.Path())};
    PurseDao dao{files};
    CrashChecker crashChecker;
};

TEST_F(SavesTest, ChangesShareOneWriteAtTheEndOfTheNextFrameOrOnPauseOrQuit) {
    Purse purse(dao, crashChecker);
    purse.Set(1);
    Step();
    purse.Set(2);
    EXPECT_EQ(disk.writes, 0);
    Step(5);
    EXPECT_EQ(disk.writes, 1);
    EXPECT_EQ(folder.Read("Purse"), Stored(2));

    purse.Set(3);
    GetEngine().Rest().Dispose();
    EXPECT_EQ(folder.Read("Purse"), Stored(3));
    purse.Set(4);
    StopEngine();
    EXPECT_EQ(folder.Read("Purse"), Stored(4));
}

// What a price buys is on the disk before the price is gone from it, so that a kill between the files costs nothing.
TEST_F(SavesTest, WhatIsSpentIsStoredAfterWhatItPaidForAndNeverWithoutIt) {
    PurseDao shopDao(files, "Shop"), stallDao(files, "Stall");
    Purse purse(dao, crashChecker), shop(shopDao, crashChecker), stall(stallDao, crashChecker);
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"end of the frame", [&] { Step(2); }},
        {"pause", [&] { GetEngine().Rest().Dispose(); }},
        {"immediate", [&] { purse.PersistImmediate(); }},
        {"quit", [&] { StopEngine(); }},
    };
    for (const auto& [moment, write] : moments) {
        disk.stored.clear();
        purse.Set(purse.vo.coins + 10);
        shop.Set(7);
        purse.Spend(1); // Paid from coins that are still waiting to be stored.
        stall.Set(8);
        write();
        EXPECT_THAT(disk.stored, ElementsAre("Shop", "Stall", "Purse")) << moment;
    }

    RestartEngine();
    Purse later(dao, crashChecker), laterShop(shopDao, crashChecker);
    disk.failing = "rename";
    disk.failingFile = "Shop";
    disk.stored.clear();
    laterShop.Set(9);
    later.Spend(1);
    StepSeconds(12);
    EXPECT_THAT(disk.stored, IsEmpty()) << "nothing is spent while what it paid for cannot be stored";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("rename")));
    later.Set(later.vo.coins); // A grant in the same file does not let the spend go first.
    StepSeconds(6);
    EXPECT_THAT(disk.stored, IsEmpty());

    disk.failing.clear();
    StepSeconds(6);
    EXPECT_THAT(disk.stored, ElementsAre("Shop", "Purse"));
}

TEST_F(SavesTest, SaveSurvivesAFailureOfEachOperationAndIsRetriedQuietly) {
    Purse purse(dao, crashChecker);
    folder.Write("Purse", Stored(0));
    for (int coins = 1; const char* operation : {"folders", "write", "sync", "rename"}) {
        disk.failing = operation;
        purse.Set(coins);
        StepSeconds(20);
        EXPECT_EQ(folder.Read("Purse"), Stored(coins - 1)) << operation;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(operation)));

        disk.failing.clear();
        StepSeconds(6);
        EXPECT_EQ(folder.Read("Purse"), Stored(coins++)) << operation;
    }
}

TEST_F(SavesTest, ACorruptFileIsDeletedButAMissingKeyTakesItsDefault) {
    for (const char* corrupt : {"", "nonsense", "[]", R"({"coins":-1})", R"({"coins":4294967296})", R"({"coins":1.5})",
                                R"({"coins":1,"gems":[40000]})", R"({"gems":7})"}) {
        folder.Write("Purse", corrupt);
        EXPECT_EQ(dao.Load({}).coins, 5u) << corrupt;
        EXPECT_FALSE(dao.Exists());
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[PurseDao] ")));
    }
    folder.Write("Purse", R"({"gems":[1,-2],"later":true})");
    EXPECT_EQ(Json::Serialize(dao.Load({})), R"({"coins":5,"gems":[1,-2]})");
    EXPECT_THAT(Json::Deserialize<std::vector<int>>("[3,4]"), ElementsAre(3, 4));
}

TEST_F(SavesTest, AnUnreadableFileIsNeverOverwritten) {
    folder.Write("Purse", Stored(900));
    disk.failing = "read";
    Purse purse(dao, crashChecker);
    EXPECT_EQ(purse.vo.coins, 5u);
    purse.Set(6);
    Step(3);
    EXPECT_EQ(folder.Read("Purse"), Stored(900));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(SavesTest, TheCrashCheckerLatchesOnExceptionsAlone) {
    crashChecker.Initialize();
    LogError("Mild");
    EXPECT_FALSE(crashChecker.HasExceptions());
    RunLogged([] { throw Error("Grave"); });
    EXPECT_TRUE(crashChecker.HasExceptions());
    TakeErrors();
}

TEST_F(SavesTest, WholeObjectSavesLoadOnlyWhatTheyWrote) {
    SaveService saves(files);
    const auto loadedAge = [&] {
        CommonDataService service("Common");
        service.Inject(saves);
        service.Initialize().Result();
        return service.PlayerAge().Value();
    };
    CommonDataService common("Common");
    common.Inject(saves);
    EXPECT_EQ(ErrorOf([&] { common.PlayerAge(); }), "Not initialized");
    common.Initialize().Result();
    EXPECT_EQ(ErrorOf([&] { common.Initialize().Result(); }), "Already initialized");
    common.SetPlayerAge(9);
    EXPECT_EQ(loadedAge(), 9);

    disk.failing = "write";
    EXPECT_THROW(common.SetPlayerAge(10), Error);
    EXPECT_EQ(common.PlayerAge().Value(), 9);
    EXPECT_EQ(loadedAge(), 9);

    folder.Write("Common", R"({"$type":"Other","TutorialShown":false,"PlayerAge":9})");
    EXPECT_EQ(loadedAge(), -1);

    SettingsService settings("Common");
    settings.Inject(saves);
    settings.InitializeAsync().Result();
    EXPECT_TRUE(settings.MusicEnabled().Value());
}

TEST_F(SavesTest, PreferencesKeepOtherKeysAndOutliveFailures) {
    const auto open = [&] { return platform::Preferences(disk, platform::Folders::Inside(folder.Path())); };
    folder.Write("Preferences", R"({"user_age":30,"huge":99999999999})");
    open().SetString("language", "ru");
    EXPECT_EQ(open().GetInt("user_age"), 30);
    EXPECT_EQ(open().GetString("language"), "ru");
    EXPECT_EQ(open().GetInt("language"), std::nullopt);
    EXPECT_EQ(open().GetInt("huge"), std::nullopt);

    for (const char* operation : {"read", "write"}) {
        disk.failing = operation;
        open().SetInt("user_age", 7);
        disk.failing.clear();
        EXPECT_EQ(open().GetInt("user_age"), 30);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(operation)));
    }
}

} // namespace
