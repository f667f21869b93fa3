#include "framework/persistence/CommonDataService.h"
#include "framework/persistence/PersistentData.h"
#include "framework/persistence/SettingsService.h"
#include "platform/gallery/Gallery.h"
#include "platform/preferences/Preferences.h"
#include "platform/share/ShareSheet.h"
#include "support/EngineTest.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <set>
#include <thread>

namespace {

using namespace framework;
using namespace testing;
using tests::ErrorOf;
using Path = std::filesystem::path;

/// The real disk, but for the operations that are told to fail, on every file or on the one named, the one at which the
/// process dies, as on a phone whose battery runs out, and the one before which something else acts on the file.
class FlakyDisk final : public platform::FileSystem {
public:
    std::string failing, failingFile, killedAt, meddledAt;
    std::function<void(const Path&)> meddle;
    int writes = 0;
    std::vector<std::string> stored; // The files whose new record took the old one's place, in that order.

    std::optional<std::string> Read(const Path& path, std::size_t largest) override {
        return Trip("read", path), FileSystem::Read(path, largest);
    }
    void CreateFolders(const Path& folder) override { Trip("folders", folder), FileSystem::CreateFolders(folder); }
    void Rename(const platform::NewFile& from, const Path& to) override {
        Trip("rename", to), FileSystem::Rename(from, to);
        stored.push_back(to.filename().string());
    }
    std::unique_ptr<platform::NewFile> Create(const Path& path, std::string_view bytes) override {
        ++writes;
        Trip("write", path);
        return FileSystem::Create(path, bytes);
    }
    bool Place(const platform::NewFile& from, const Path& to) override {
        const bool placed = FileSystem::Place(from, to);
        return Trip("placed", to), placed;
    }

protected:
    void Sync(int descriptor, const Path& path) override { Trip("sync", path), FileSystem::Sync(descriptor, path); }

private:
    void Trip(std::string_view operation, const Path& path) const {
        if (operation == killedAt)
            raise(SIGKILL);
        if (operation == meddledAt)
            meddle(path);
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
}

// The disk refuses one file from some moment on (a folder has taken its place): the price waits behind the prize for a
// while, in case the fault passes, and then everything else is saved as usual while the prize is still tried.
TEST_F(SavesTest, APrizeThatCannotBeStoredHoldsBackItsPriceForABoundedTimeOnly) {
    constexpr float kHold = PersistenceSchedule::kLongestSpendHold;
    PurseDao shopDao(files, "Shop");
    Purse purse(dao, crashChecker), shop(shopDao, crashChecker);
    const Path blocked = folder.Path() / "Shop";
    std::filesystem::create_directory(blocked);

    shop.Set(9);
    purse.Spend(1);
    StepSeconds(kHold - 1);
    EXPECT_THAT(disk.stored, IsEmpty()) << "nothing is spent while what it paid for may yet be stored";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Shop")));
    purse.Set(purse.vo.coins + 2); // A grant in the same file does not let the spend go first.
    StepSeconds(0.5f);
    EXPECT_THAT(disk.stored, IsEmpty());

    StepSeconds(1);
    EXPECT_THAT(disk.stored, ElementsAre("Purse"));
    EXPECT_EQ(folder.Read("Purse"), Stored(6));
    purse.Spend(1);
    Step(2);
    EXPECT_THAT(disk.stored, ElementsAre("Purse", "Purse")) << "a prize that has failed for long holds nothing back";

    std::filesystem::remove(blocked);
    StepSeconds(6);
    EXPECT_THAT(disk.stored, ElementsAre("Purse", "Purse", "Shop"));
    EXPECT_EQ(folder.Read("Shop"), Stored(9));

    // Once stored, the prize's next failure holds back the price anew.
    disk.stored.clear();
    std::filesystem::remove(blocked);
    std::filesystem::create_directory(blocked);
    shop.Set(10);
    purse.Spend(1);
    StepSeconds(kHold - 1);
    EXPECT_THAT(disk.stored, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Shop")));
    StepSeconds(2);
    EXPECT_THAT(disk.stored, ElementsAre("Purse"));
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

/// Text of that many bytes that holds a whole purse, padded under a key that is no field.
std::string PurseOfSize(std::size_t bytes, std::string_view padding = R"({"coins":7,"more":")") {
    std::string text(padding);
    text.resize(bytes - 2, 'x');
    return text + "\"}";
}

/// A purse whose key that is no field holds that many lists, one inside the next.
std::string PurseNesting(int lists) {
    return R"({"coins":7,"more":)" + std::string(lists, '[') + std::string(lists, ']') + "}";
}

TEST_F(SavesTest, ACorruptFileIsDeletedButAMissingKeyTakesItsDefault) {
    const std::string corrupts[] = {"",
                                    "nonsense",
                                    "[]",
                                    R"({"coins":-1})",
                                    R"({"coins":4294967296})",
                                    R"({"coins":1.5})",
                                    R"({"coins":1,"gems":[40000]})",
                                    R"({"gems":7})",
                                    PurseOfSize(FileUtils::kLargestFile + 1),
                                    PurseNesting(101)};
    for (const std::string& corrupt : corrupts) {
        folder.Write("Purse", corrupt);
        EXPECT_EQ(dao.Load({}).coins, 5u) << corrupt.substr(0, 40);
        EXPECT_FALSE(dao.Exists());
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[PurseDao] ")));
    }
    folder.Write("Purse", R"({"gems":[1,-2],"later":true})");
    EXPECT_EQ(Json::Serialize(dao.Load({})), R"({"coins":5,"gems":[1,-2]})");
    EXPECT_THAT(Json::Deserialize<std::vector<int>>("[3,4]"), ElementsAre(3, 4));
}

/// That many items, apart by commas: `item(index)` each.
std::string Repeated(int count, const std::function<std::string(int)>& item) {
    std::string items;
    for (int index = 0; index < count; ++index)
        items += (index == 0 ? "" : ",") + item(index);
    return items;
}

TEST_F(SavesTest, AnyFileWithinTheLimitsLoadsWhateverItsShape) {
    const auto empty = [](std::string_view text) { return [text](int) { return std::string(text); }; };
    const std::string sounds[] = {
        PurseOfSize(FileUtils::kLargestFile),
        PurseNesting(100),
        // Shallow but long lists and objects, which must take no longer to read than their length.
        R"({"more":[[[)" + Repeated(300'000, empty("{}")) + R"(]]],"coins":7})",
        R"({"more":[)" + Repeated(300'000, empty("[]")) + R"(],"coins":7})",
        R"({"more":{)" + Repeated(60'000, [](int key) { return fmt::format(R"("{}":{{}})", key); }) + R"(},"coins":7})",
        // A key that comes twice counts once, with its last value.
        R"({"coins":1,"gems":[],"coins":7})",
    };
    for (const std::string& sound : sounds) {
        ASSERT_LE(sound.size(), FileUtils::kLargestFile);
        folder.Write("Purse", sound);
        EXPECT_EQ(dao.Load({}).coins, 7u) << sound.substr(0, 40);
    }
}

template <class T>
struct Holder {
    T value{};
    void Persist(auto& field) { field("value", value); }
};

/// Both ends of the type's range read back, and the numbers just past them are refused.
template <class T>
void ExpectWholeRangeAndNoMore(std::string_view belowLeast, std::string_view aboveMost) {
    SCOPED_TRACE(TypeId::Of<T>().Name());
    for (const T value : {std::numeric_limits<T>::min(), std::numeric_limits<T>::max()})
        EXPECT_EQ(Json::Deserialize<Holder<T>>(Json::Serialize(Holder<T>{value})).value, value);
    for (const std::string_view past : {belowLeast, aboveMost})
        EXPECT_THAT(ErrorOf([&] { Json::Deserialize<Holder<T>>(fmt::format(R"({{"value":{}}})", past)); }),
                    HasSubstr("expected a whole number"))
            << past;
}

TEST_F(SavesTest, IntegersOfEveryWidthKeepTheirWholeRangeAndNoMore) {
    ExpectWholeRangeAndNoMore<std::int8_t>("-129", "128");
    ExpectWholeRangeAndNoMore<std::uint8_t>("-1", "256");
    ExpectWholeRangeAndNoMore<std::int16_t>("-32769", "32768");
    ExpectWholeRangeAndNoMore<std::uint16_t>("-1", "65536");
    ExpectWholeRangeAndNoMore<std::int32_t>("-2147483649", "2147483648");
    ExpectWholeRangeAndNoMore<std::uint32_t>("-1", "4294967296");
    ExpectWholeRangeAndNoMore<std::int64_t>("-9223372036854775809", "9223372036854775808");
    ExpectWholeRangeAndNoMore<std::uint64_t>("-1", "18446744073709551616");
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

TEST_F(SavesTest, WhatIsNotAPlainFileIsReadAsNothingAndLeftAsItIs) {
    const std::pair<const char*, std::function<void(const Path&)>> kinds[] = {
        {"a pipe", [](const Path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"a link to an endless device", [](const Path& path) { std::filesystem::create_symlink("/dev/zero", path); }},
        {"a folder", [](const Path& path) { std::filesystem::create_directory(path); }},
    };
    SaveService saves(files);
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        for (const char* file : {"Purse", "Common", "Preferences"}) {
            std::filesystem::remove_all(folder.Path() / file);
            make(folder.Path() / file);
        }
        const auto type = std::filesystem::symlink_status(folder.Path() / "Purse").type();

        PurseDao fresh(files);
        Purse purse(fresh, crashChecker);
        EXPECT_EQ(purse.vo.coins, 5u);
        purse.Set(6);
        Step(3);
        EXPECT_FALSE(saves.TryLoad<PurseVo>("Common"));
        platform::Preferences preferences(disk, platform::Folders::Inside(folder.Path()));
        EXPECT_EQ(preferences.GetInt("user_age"), std::nullopt);
        preferences.SetInt("user_age", 30);

        for (const char* file : {"Purse", "Preferences"})
            EXPECT_EQ(std::filesystem::symlink_status(folder.Path() / file).type(), type) << file;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not a plain file"), HasSubstr("not a plain file")));
    }
}

// Someone who may write in the game's folders plants links where it will write, to have it overwrite a file of theirs,
// and a copy that was killed while writing left its draft behind.
TEST_F(SavesTest, EveryWriterMakesItsDraftNewAndNeverWritesThroughALink) {
    const platform::Folders folders = platform::Folders::Inside(folder.Path());
    platform::PageOpener opener;
    platform::Gallery gallery(disk, folders, opener);
    platform::Preferences preferences(disk, folders);
    platform::ShareSheet share(disk, folders, opener, preferences);
    Purse purse(dao, crashChecker);
    // A save takes the place of a link found at its name, and a photo, which never replaces anything, takes the next
    // name.
    const std::tuple<Path, Path, std::function<void()>> writers[] = {
        {folder.Path() / "Purse", folder.Path() / "Purse", [&] { purse.Set(8), Step(2); }},
        {folder.Path() / "Preferences", folder.Path() / "Preferences",
         [&] { platform::Preferences(disk, folders).SetInt("user_age", 30); }},
        {folders.pictures / "Album" / "photo.png", folders.pictures / "Album" / "photo (2).png",
         [&] { gallery.SaveImage(Bitmap::Blank(2, 2), "Album", "photo.png", [](bool, const Path&) {}); }},
        {folders.cache / "Fen Lowe.jpg", folders.cache / "Fen Lowe (2).jpg",
         [&] { share.Show("Look", Bitmap::Blank(2, 2), [](platform::EShareResult) {}); }},
    };
    const tests::TempFolder outside;
    const auto contents = [](const Path& file) { return (std::stringstream() << std::ifstream(file).rdbuf()).str(); };
    for (const auto& [path, written, write] : writers) {
        SCOPED_TRACE(path.filename().string());
        std::filesystem::create_directories(path.parent_path());
        outside.Write("mine", "keep me");
        // Photos are drafted in the data folder, and beside the file where they can't be.
        const std::set<Path> draftFolders = {path.parent_path(), folders.data};
        for (const Path& drafts : draftFolders) {
            const Path first = drafts / path.filename();
            std::filesystem::create_symlink(outside.Path() / "mine", first.string() + ".1.tmp");
            std::ofstream(first.string() + ".2.tmp") << "half a draft";
        }
        std::filesystem::create_symlink(outside.Path() / "new", path); // Leads nowhere, so is not read first.

        write();
        EXPECT_EQ(outside.Read("mine"), "keep me");
        EXPECT_FALSE(std::filesystem::exists(outside.Path() / "new"));
        EXPECT_EQ(std::filesystem::symlink_status(written).type(), std::filesystem::file_type::regular);
        EXPECT_THAT(contents(written), Not(IsEmpty()));
        if (written != path)
            EXPECT_EQ(std::filesystem::read_symlink(path), outside.Path() / "new");
        for (const Path& drafts : draftFolders) {
            const std::string first = (drafts / path.filename()).string();
            EXPECT_EQ(std::filesystem::read_symlink(first + ".1.tmp"), outside.Path() / "mine");
            EXPECT_EQ(contents(first + ".2.tmp"), "half a draft");
            std::filesystem::remove(first + ".1.tmp"), std::filesystem::remove(first + ".2.tmp");
            EXPECT_THAT(std::vector<Path>(std::filesystem::directory_iterator(drafts), {}),
                        Each(Property(&Path::extension, Ne(".tmp"))))
                << "no other draft is left";
        }
    }
}

// Between the draft's writing and its taking the file's place, something else comes to stand at its name: put there by
// someone who may write in the game's folder, or moved there by a tool that tidies it. Opening that by name to sync it
// could wait for ever, and it is none of the game's to put in the file's place or to remove.
TEST_F(SavesTest, OnlyTheDraftThatWasWrittenTakesTheFilesPlace) {
    const tests::TempFolder outside;
    const std::pair<const char*, std::function<void(const Path&)>> kinds[] = {
        {"a pipe", [](const Path& path) { mkfifo(path.c_str(), 0644); }},
        {"a folder", [](const Path& path) { std::filesystem::create_directory(path); }},
        {"a link", [&](const Path& path) { std::filesystem::create_symlink(outside.Path() / "mine", path); }},
        {"a plain file: a player's own", [](const Path& path) { std::ofstream(path) << "a player's own"; }},
    };
    // What a name leads to, read only where reading can't wait.
    const auto found = [&](const char* name) -> std::string {
        switch (std::filesystem::symlink_status(folder.Path() / name).type()) {
        case std::filesystem::file_type::regular:
            return "a plain file: " + folder.Read(name);
        case std::filesystem::file_type::fifo:
            return "a pipe";
        case std::filesystem::file_type::directory:
            return "a folder";
        case std::filesystem::file_type::symlink:
            return "a link";
        case std::filesystem::file_type::not_found:
            return "nothing";
        default:
            return "something else";
        }
    };
    constexpr auto kLongestSave = std::chrono::seconds(10);
    for (const bool syncFails : {false, true}) {
        for (const auto& [kind, make] : kinds) {
            SCOPED_TRACE(fmt::format("{}{}", kind, syncFails ? ", and the sync fails" : ""));
            std::filesystem::remove_all(folder.Path() / "Purse");
            folder.Write("Purse", Stored(1));
            outside.Write("mine", "keep me");
            bool meddled = false;
            disk.meddledAt = "sync";
            disk.meddle = [&](const Path& draft) { std::filesystem::remove(draft), make(draft), meddled = true; };
            disk.failing = syncFails ? "sync" : "";
            const pid_t copy = fork();
            if (copy == 0) {
                Purse purse(dao, crashChecker);
                purse.Set(2);
                Step(2);
                _exit(meddled ? 0 : 1);
            }
            int status = 0;
            const auto deadline = std::chrono::steady_clock::now() + kLongestSave;
            while (waitpid(copy, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (kill(copy, SIGKILL) == 0) {
                waitpid(copy, &status, 0);
                ADD_FAILURE() << "the save waits for ever at what stands at its draft's name";
            } else {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "nothing was put at the draft's name";
            }

            EXPECT_EQ(found("Purse"), "a plain file: " + Stored(1));
            EXPECT_EQ(found("Purse.1.tmp"), kind) << "what stands at the draft's name stays";
            EXPECT_EQ(outside.Read("mine"), "keep me");
            std::filesystem::remove(folder.Path() / "Purse.1.tmp");
        }
    }
}

// Each failed write that left its draft would take one more of a file's draft names for good.
TEST_F(SavesTest, ADraftThatTheDiskCannotTakeWholeIsRemoved) {
    Purse purse(dao, crashChecker);
    purse.Set(6);
    Step(2);
    {
        // The disk is full after a few bytes: writing past them fails, as it would on a full phone.
        rlimit limit{}, full{.rlim_cur = 8, .rlim_max = RLIM_INFINITY};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const auto signal = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
        purse.Set(7);
        Step(2);
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, signal);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't write")));
    EXPECT_EQ(folder.Read("Purse"), Stored(6));
    EXPECT_THAT(std::vector<Path>(std::filesystem::directory_iterator(folder.Path()), {}),
                ElementsAre(folder.Path() / "Purse"));
}

// Folders stand at all the names that drafts once had to choose from, and are nothing that a start may clear away.
TEST_F(SavesTest, NoNumberOfTakenDraftNamesKeepsAFileFromBeingWritten) {
    constexpr int kNamesThatWereAll = 100;
    for (int number = 1; number <= kNamesThatWereAll; ++number)
        std::filesystem::create_directory(folder.Path() / fmt::format("Purse.{}.tmp", number));
    Purse purse(dao, crashChecker);
    purse.Set(9);
    Step(2);
    EXPECT_EQ(folder.Read("Purse"), Stored(9));
    const auto entries = std::vector<Path>(std::filesystem::directory_iterator(folder.Path()), {});
    EXPECT_EQ(std::ranges::count_if(entries, [](const Path& entry) { return std::filesystem::is_directory(entry); }),
              kNamesThatWereAll);
    EXPECT_EQ(entries.size(), kNamesThatWereAll + 1) << "no draft is left";
}

// Other copies of the game, with data folders of their own, may be drafting their photos among the pictures at the
// same time, so none of them can tell a draft there that was left by a kill from one that is being written.
TEST_F(SavesTest, AKillWhileAPhotoIsWrittenLeavesNoDraftAmongThePicturesOrInTheCache) {
    const platform::Folders folders = platform::Folders::Inside(folder.Path());
    platform::PageOpener opener;
    const std::pair<const char*, std::function<void()>> writers[] = {
        {"album",
         [&] {
             platform::Gallery(disk, folders, opener)
                 .SaveImage(Bitmap::Blank(2, 2), "Album", "photo.png", [](bool, const Path&) {});
         }},
        {"share",
         [&] {
             platform::Preferences preferences(disk, folders);
             platform::ShareSheet(disk, folders, opener, preferences)
                 .Show("Look", Bitmap::Blank(2, 2), [](platform::EShareResult) {});
         }},
    };
    for (const auto& [writer, write] : writers) {
        const pid_t copy = fork();
        if (copy == 0) {
            disk.killedAt = "sync"; // The draft is whole, and has not taken the photo's place.
            write();
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(copy, &status, 0), copy);
        ASSERT_TRUE(WIFSIGNALED(status)) << writer;
    }
    const auto drafts = [](const Path& where) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(where))
            if (entry.path().extension() == ".tmp")
                names.push_back(entry.path().filename().string());
        return names;
    };
    EXPECT_THAT(drafts(folders.pictures), IsEmpty());
    EXPECT_THAT(drafts(folders.cache), IsEmpty());
    platform::ClearDrafts(
        folders.data, [](std::string_view name) { return name == "photo.png" || name == platform::ShareSheet::kFile; });
    EXPECT_THAT(drafts(folder.Path()), IsEmpty()) << "what the kills left is cleared at the next start";
}

// Where the data folder can't take the photo's draft, or is on another disk than the pictures, it is made beside them.
TEST_F(SavesTest, APhotoIsSavedWhereverTheDataFolderIs) {
    const tests::TempFolder memory("/dev/shm"); // Kept in memory, not on the disk that holds the other folders.
    folder.Write("Standing", "");
    const std::pair<const char*, Path> dataFolders[] = {
        {"Standing in", folder.Path() / "Standing"},
        {"Elsewhere", memory.Path()},
    };
    platform::PageOpener opener;
    for (const auto& [album, data] : dataFolders) {
        SCOPED_TRACE(album);
        const platform::Folders folders{.data = data, .cache = folder.Path() / "Cache", .pictures = folder.Path()};
        bool saved = false;
        platform::Gallery(disk, folders, opener)
            .SaveImage(Bitmap::Blank(2, 2), album, "photo.png", [&](bool success, const Path&) { saved = success; });
        EXPECT_TRUE(saved);
        EXPECT_THAT(folder.Read(std::string(album) + "/photo.png"), StartsWith("\x89PNG"));
        EXPECT_THAT(std::vector<Path>(std::filesystem::directory_iterator(memory.Path()), {}), IsEmpty());
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

/// A system call that the kernel is to refuse, and the reason it gives, as for a disk that lacks it.
using Refusal = std::pair<long, int>;

/// Makes the kernel refuse those calls to this process from now on, or answers false where it can't, as under an
/// emulator.
bool Refuse(const std::vector<Refusal>& refusals) {
    if (refusals.empty())
        return true;
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const auto& [call, reason] : refusals) {
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(reason)));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{.len = static_cast<unsigned short>(filter.size()), .filter = filter.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

/// A photo that tells which copy made it, and which of its photos it is.
Bitmap Marked(int copy, int photo) {
    Bitmap image = Bitmap::Blank(2, 2);
    std::ranges::fill(image.pixels, 255);
    image.pixels[0] = static_cast<std::uint8_t>(copy), image.pixels[1] = static_cast<std::uint8_t>(photo);
    return image;
}

// Two copies of the game, with data folders of their own and one pictures folder and cache, save photos of one name,
// as in the same second, and share one, released at the same instant: on the disks they may find there.
TEST_F(SavesTest, TwoCopiesSavingPhotosAtOnceKeepEveryOne) {
    constexpr int kCopies = 2, kPhotos = 20, kNotRefused = 2;
    const std::pair<const char*, std::vector<Refusal>> disks[] = {
        {"a local disk", {}},
        {"a network disk, which can't rename without replacing", {{SYS_renameat2, EINVAL}}},
        {"a disk that has no second names either", {{SYS_renameat2, EINVAL}, {SYS_linkat, EPERM}, {SYS_link, EPERM}}},
    };
    for (const auto& [kind, refusals] : disks) {
        SCOPED_TRACE(kind);
        const tests::TempFolder shared;
        int release[2];
        ASSERT_EQ(pipe(release), 0);
        std::vector<pid_t> copies;
        for (int copy = 0; copy < kCopies; ++copy) {
            if (const pid_t child = fork(); child != 0) {
                copies.push_back(child);
                continue;
            }
            close(release[1]);
            if (!Refuse(refusals))
                _exit(kNotRefused);
            const platform::Folders folders{.data = shared.Path() / fmt::format("Data{}", copy),
                                            .cache = shared.Path() / "Cache",
                                            .pictures = shared.Path() / "Pictures"};
            std::filesystem::create_directory(folders.data);
            platform::PageOpener opener;
            platform::Preferences preferences(disk, folders);
            platform::Gallery gallery(disk, folders, opener);
            platform::ShareSheet share(disk, folders, opener, preferences);
            bool saved = true;
            char ignored = 0;
            (void)!read(release[0], &ignored, 1); // Returns for both copies at once, when the test closes the pipe.
            for (int photo = 0; photo < kPhotos; ++photo) {
                gallery.SaveImage(Marked(copy, photo), "Album", "photo.png",
                                  [&](bool success, const Path&) { saved &= success; });
            }
            share.Show("Look", Marked(copy, 0),
                       [&](platform::EShareResult result) { saved &= result == platform::EShareResult::Done; });
            _exit(saved ? 0 : 1);
        }
        close(release[0]), close(release[1]);
        std::set<int> outcomes;
        for (const pid_t copy : copies) {
            int status = 0;
            ASSERT_EQ(waitpid(copy, &status, 0), copy);
            ASSERT_TRUE(WIFEXITED(status));
            outcomes.insert(WEXITSTATUS(status));
        }
        if (outcomes == std::set{kNotRefused}) {
            std::cout << "The kernel can't be told to refuse calls here, as " << kind << " would\n";
            continue;
        }
        EXPECT_EQ(outcomes, std::set{0}) << "every photo was saved and shared";

        std::set<std::pair<int, int>> kept;
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(shared.Path() / "Pictures/Album")) {
            const Bitmap photo = Bitmap::Load(entry.path());
            kept.emplace(photo.pixels[0], photo.pixels[1]);
            names.insert(entry.path().filename().string());
        }
        EXPECT_EQ(kept.size(), kCopies * kPhotos) << "each photo of each copy is kept";
        EXPECT_THAT(names, AllOf(SizeIs(kCopies * kPhotos), Contains("photo.png"), Contains("photo (40).png")));
        EXPECT_THAT(
            std::vector<Path>(std::filesystem::directory_iterator(shared.Path() / "Cache"), {}),
            UnorderedElementsAre(shared.Path() / "Cache/Fen Lowe.jpg", shared.Path() / "Cache/Fen Lowe (2).jpg"));
    }
}

// A copy shares again and again, and starts again, while other copies share in the same cache and the player moves
// what the copy shared: it does away with its last picture only while the name still leads to that very file.
TEST_F(SavesTest, ACopyKeepsOneSharedPictureAndNeverRemovesAnother) {
    const platform::Folders folders = platform::Folders::Inside(folder.Path());
    const Path last = folders.cache / "Fen Lowe.jpg";
    const auto shareTwice = [&] {
        for (int run = 0; run < 2; ++run) { // The copy starts again in between, and remembers what it shared.
            platform::PageOpener opener;
            platform::Preferences preferences(disk, folders);
            platform::ShareSheet(disk, folders, opener, preferences)
                .Show("Look", Bitmap::Blank(2, 2),
                      [](platform::EShareResult result) { EXPECT_EQ(result, platform::EShareResult::Done); });
        }
    };
    const auto cache = [&] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folders.cache))
            names.insert(entry.path().filename().string());
        return names;
    };
    const Path aside = folders.cache / "mine.jpg";
    // What is done to the copy's last picture, and the names in the cache after it has shared twice more.
    const std::tuple<const char*, std::function<void()>, std::set<std::string>> meddlings[] = {
        {"nothing", [] {}, {"Fen Lowe.jpg"}},
        {"removed, and another copy's put at its name",
         [&] { std::filesystem::remove(last), std::ofstream(last) << "another's"; },
         {"Fen Lowe.jpg", "Fen Lowe (2).jpg"}},
        {"moved aside", [&] { std::filesystem::rename(last, aside); }, {"mine.jpg", "Fen Lowe.jpg"}},
        {"moved aside, and a link put at its name",
         [&] { std::filesystem::rename(last, aside), std::filesystem::create_symlink("mine.jpg", last); },
         {"mine.jpg", "Fen Lowe.jpg", "Fen Lowe (2).jpg"}},
        {"given a second name, which keeps it",
         [&] { std::filesystem::create_hard_link(last, aside); },
         {"mine.jpg", "Fen Lowe.jpg"}},
        {"replaced by the next, as the copy was killed the moment that one took its name",
         [&] {
             const pid_t copy = fork();
             if (copy == 0) {
                 disk.killedAt = "placed";
                 shareTwice();
                 _exit(1);
             }
             int status = 0;
             ASSERT_EQ(waitpid(copy, &status, 0), copy);
             ASSERT_TRUE(WIFSIGNALED(status));
         },
         {"Fen Lowe.jpg"}},
    };
    for (const auto& [meddling, meddle, names] : meddlings) {
        SCOPED_TRACE(meddling);
        std::filesystem::remove_all(folders.cache);
        shareTwice();
        ASSERT_EQ(cache(), std::set<std::string>{"Fen Lowe.jpg"});
        const std::string shared = folder.Read("Cache/Fen Lowe.jpg");
        meddle();
        const auto type = std::filesystem::symlink_status(last).type();
        const std::string found = folder.Read("Cache/Fen Lowe.jpg");
        shareTwice();
        EXPECT_EQ(cache(), names);
        if (names.contains("Fen Lowe (2).jpg")) {
            EXPECT_EQ(std::filesystem::symlink_status(last).type(), type) << "what has the name now is left";
            EXPECT_EQ(folder.Read("Cache/Fen Lowe.jpg"), found);
        }
        if (names.contains("mine.jpg"))
            EXPECT_EQ(folder.Read("Cache/mine.jpg"), shared);
    }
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
