/*
 * Feeds the game damaged, oversized and out-of-range data, and checks that it is either loaded or
 * refused with a message that names the file and the place. Most tests write a spoilt copy over a
 * sound asset, then restart the engine or release the asset so that the next load reads the copy.
 * The damage comes from fixed edits, from the ranges that the classes declare, or from Mutator.
 * The last two tests turn to the saves: damaged ones must still lead to the menu, and a folder
 * that can't be written must not stop the game.
 */
#include "engine/assets/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/saves/MoneyState.h"
#include "game/saves/ProfileState.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>
#include <zlib.h>

#include <ranges>
#include <regex>
#include <set>

namespace {

using namespace app;
using namespace testing;
using Tree = nlohmann::ordered_json;

/// Damages JSON: mostly by putting a hostile value somewhere in its tree, sometimes byte by byte.
class Mutator {
public:
    // The text has to be sound JSON, comments allowed, since the tree branch parses it with
    // exceptions on. The byte branch cuts the text off at a random place or overwrites one byte
    // there, so its result may not parse at all.
    std::string Mutate(std::string text) {
        if (_random.Range(0, 4) == 0) {
            const auto at = static_cast<std::size_t>(_random.Range(0, static_cast<int>(text.size())));
            return _random.Range(0, 2) == 0 ? text.substr(0, at)
                                            : text.replace(at, 1, 1, static_cast<char>(_random.Next()));
        }
        Tree tree = Tree::parse(text, nullptr, true, true);
        std::vector<Tree*> values;
        Collect(tree, values);
        // A copy, because the target may be the borrowed value itself or something that contains
        // it, and assigning to that destroys what was there.
        const Tree borrowed = *_random.Pick(values);
        *_random.Pick(values) = _random.Range(0, 4) == 0 ? borrowed : _random.Pick(_hostile);
        return tree.dump();
    }

private:
    // Lists a value ahead of what it holds, so the root can be replaced too and the list is never
    // empty. The pointers hold only while the tree is unchanged, which is why Mutate makes a
    // single assignment after collecting them.
    static void Collect(Tree& value, std::vector<Tree*>& values) {
        values.push_back(&value);
        if (value.is_structured())
            for (Tree& inner : value)
                Collect(inner, values);
    }

    // The fixed seed gives the same series of damage on each run, so a failure can be repeated.
    RandomGenerator _random{7};
    // "victim" is also the name under which the damaged trees are loaded, so a tree may end up
    // referring to itself.
    std::vector<Tree> _hostile = Tree::parse(R"([null, true, 0, -1, 6, 255, 32767, 2147483647, -2147483648, 4294967295,
        1e30, 0.5, "", "#", "#Nobody", "..", "/", "victim", "models/props/coin.glb", [], [0], [[]], {}, {"type": 3}])");
};

class DataTest : public tests::GameTest {
protected:
    static std::vector<std::string> Trees() {
        std::vector<std::string> files;
        for (const char* folder : {"templates", "screens", "popups", "scenes", "levels", "models"})
            for (const std::string& file : Use<Assets>().List(folder))
                if (file.ends_with(".glb") || (file.ends_with(".json") && !file.starts_with("levels/themes")))
                    files.push_back(file);
        return files;
    }
};

TEST_F(DataTest, EveryTreeLoadsAndEveryReferenceInItResolves) {
    const std::vector<std::string> files = Trees();
    // With no files the loop below would pass without having checked anything.
    ASSERT_THAT(files, Not(IsEmpty()));
    for (const std::string& file : files)
        EXPECT_EQ(tests::ErrorOf([&] { LoadTemplate(file); }), "");
}

TEST_F(DataTest, BadDataStopsTheStartWithItsNameAndAFailure) {
    WriteAsset("scenes/loading_screen.json", R"({"Canvas": {"sortingOrder": "top"}})");
    Launch();
    // The failure comes while the game is stepped, not from Launch, and shows only as an exit
    // code; the cause has to be looked up among the logged errors.
    EXPECT_EQ(tests::ErrorOf([&] { game->Step(10); }), "The game has quit with exit code 1");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("scenes/loading_screen.json: Canvas.sortingOrder")));
}

/// The same PNG, claiming to be that many pixels a side: whole, as far as its chunks go.
std::string Enlarged(std::string png, std::uint32_t side) {
    // A PNG starts with a signature of 8 bytes and the 4-byte length of its first chunk, so the
    // chunk's type is at 12 and its data at 16. The data begins with the width and the height, 4
    // bytes each.
    constexpr std::size_t kIhdrType = 12, kIhdrData = 16, kIhdrSize = 13;
    // Both are written with the highest byte first: 16384, which is 0x4000, becomes 00 00 40 00.
    for (const std::size_t at : {kIhdrData, kIhdrData + 4})
        for (int byte = 0; byte < 4; ++byte)
            png[at + byte] = static_cast<char>(side >> (24 - 8 * byte));
    const auto* bytes = reinterpret_cast<const Bytef*>(png.data());
    // The checksum covers the type and the data, 4 + 13 = 17 bytes from offset 12, and is stored
    // right behind them at 29. With the old one left in place, the file could be refused as
    // damaged and the check of its size never be reached.
    const uLong crc = crc32(0, bytes + kIhdrType, 4 + kIhdrSize);
    for (int byte = 0; byte < 4; ++byte)
        png[kIhdrData + kIhdrSize + byte] = static_cast<char>(crc >> (24 - 8 * byte));
    return png;
}

TEST_F(DataTest, BadDataThatAMatchNeedsStopsTheStartWithTheFileAndTheKey) {
    const auto half = [](const std::string& file) { return file.substr(0, file.size() / 2); };
    const auto edited = [](const std::string& file, std::string_view from, std::string_view to) {
        std::string text = file;
        // Only the first match is replaced. If the text is no longer in the file, find gives npos
        // and replace throws, so an outdated case fails instead of testing an undamaged file.
        return text.replace(text.find(from), from.size(), to);
    };
    // One file to spoil, the way to spoil it, and the words that the report must contain. The
    // report may begin with another file, as for the heron's model, which is reached through the
    // template that uses it.
    struct Case {
        std::string file;
        std::function<std::string(const std::string&)> damage;
        std::string problem;
    };
    const Case cases[] = {
        {"settings/hide_mode.json", [&](auto& file) { return edited(file, "[6, 14]", "[-3, -1]"); },
         "settings/hide_mode.json: minMaxTimeWaitingBeforeMovingHideMode: expected a number at least 0 and up to "
         "86400, "
         "found [-3,-1]"},
        {"settings/hide_mode.json", [&](auto& file) { return edited(file, "[6, 14]", "[14, 6]"); },
         "settings/hide_mode.json: minMaxTimeWaitingBeforeMovingHideMode: expected the least first, found [14,6]"},
        {"settings/hide_mode.json", [&](auto& file) { return edited(file, "45", "1e30"); },
         "settings/hide_mode.json: gameDuration: expected a number above 0 and up to 86400"},
        {"settings/hunter.json", [&](auto& file) { return edited(file, "[0.5, 4]", "[4, 0.5]"); },
         "settings/hunter.json: periodShowHunterButton: expected the least first"},
        {"settings/chests.json", [&](auto& file) { return edited(file, "[30, 81]", "[81, 30]"); },
         "settings/chests.json: minMaxMoneyReward: expected the least first"},
        {"settings/customization.json", [&](auto& file) { return edited(file, R"("ID": 4)", R"("ID": 3)"); },
         "settings/customization.json: customizationItemsOrvik: expected every ID once, but 3 is repeated"},
        {"levels/cottage_2.json",
         [](auto& file) { return std::regex_replace(file, std::regex(R"("rooms": \[.*\]\],)"), R"("rooms": [],)"); },
         "Segments[1]: View: expected a segment with at least one room, where cottage_2 has none"},
        {"models/cast/heron.glb", half,
         "templates/hunter.json: children[Model].instance: models/cast/heron.glb: not a whole .glb model"},
        {"models/kit/marsh/rowing_boat.glb", half, "models/kit/marsh/rowing_boat.glb: not a whole .glb model"},
        {"sprites/kit.png", half, "sprites/kit.png: not a whole PNG or JPG image"},
        {"sprites/icons/level_marsh.png", [](auto& file) { return Enlarged(file, 16384); },
         "sprites/icons/level_marsh.png: 16384 by 16384 pixels, where 2048 a side is the most that every device can "
         "draw"},
        {"sounds/effects/step.ogg", half, "sounds/effects/step.ogg: not an Ogg file, or cut off or damaged"},
    };
    for (const auto& [file, damage, problem] : cases) {
        const std::string sound = Use<Assets>().ReadFile(file);
        WriteAsset(file, damage(sound));
        // Settings stop the launch itself, which the program reports; the rest stop the start-up, which says so.
        const std::string stopped = tests::ErrorOf([&] {
            Launch();
            game->Step(600);
        });
        std::vector<std::string> said = TakeErrors();
        // Brings both outcomes to one form: an error thrown by the launch gets the prefix that the
        // logged ones have, so that a single check does for all cases.
        if (stopped != "The game has quit with exit code 1")
            said.push_back("Fen Lowe can't start: " + stopped);
        EXPECT_THAT(said, Contains(AllOf(StartsWith("Fen Lowe can't start: "), HasSubstr(problem)))) << stopped;
        // The sound file goes back before the restart, or the next case would trip over this
        // damage instead of its own.
        WriteAsset(file, sound);
        RestartEngine();
    }
}

TEST_F(DataTest, EveryNumberOfEverySettingsFileIsBoundedOnBothSides) {
    // No setting is sane at a billion, either way: each one refused says that its number has bounds.
    struct Leaf {
        Tree::json_pointer at;
        std::string key; // Of the field that holds it.
        std::string shape; // The same for each entry of a list of objects, which all hold the same fields.
    };
    const auto leaves = [](const Tree& tree) {
        std::vector<Leaf> found;
        const std::function<void(const Tree&, const Tree::json_pointer&, const std::string&, const std::string&)> walk =
            [&](const Tree& value, const Tree::json_pointer& at, const std::string& key, const std::string& shape) {
                if (value.is_number() &&
                    std::ranges::none_of(found, [&](const Leaf& leaf) { return leaf.shape == shape; }))
                    found.push_back({at, key, shape});
                else if (value.is_object())
                    for (const auto& [name, inner] : value.items())
                        walk(inner, at / name, name, fmt::format("{}/{}", shape, name));
                else if (value.is_array())
                    for (std::size_t index = 0; index < value.size(); ++index)
                        walk(value[index], at / index, key,
                             fmt::format("{}/{}", shape, value[index].is_structured() ? "*" : std::to_string(index)));
            };
        walk(tree, Tree::json_pointer(), "", "");
        return found;
    };

    int checked = 0;
    for (const std::string& file : Use<Assets>().List("settings")) {
        const Tree sound = Tree::parse(Use<Assets>().ReadFile(file), nullptr, true, true);
        for (const Leaf& leaf : leaves(sound)) {
            for (const std::int64_t hostile : {1'000'000'000, -1'000'000'000}) {
                Tree damaged = sound;
                damaged[leaf.at] = hostile;
                WriteAsset(file, damaged.dump());
                // Without a restart, settings that are already loaded could answer in place of the
                // damaged file.
                RestartEngine();
                // The settings, and the look of the first screen.
                EXPECT_THAT(tests::ErrorOf([] {
                                LoadTemplate("scenes/bootstrap");
                                LoadTemplate("templates/ui/screen_scene");
                            }),
                            AllOf(HasSubstr(file + ": "), HasSubstr(leaf.key + ": expected")))
                    << file << leaf.at << " = " << hostile;
                ++checked;
            }
        }
        // Put back before the next file has its turn, so that an error can only come from the file
        // being tested.
        WriteAsset(file, sound.dump());
    }
    // Guards against a search that finds next to nothing. Each number counts twice, once for
    // either sign, so more than 30 of them are needed.
    EXPECT_GT(checked, 60);
}

/// Values just past either end of a range; an end that is missing is reported instead.
std::vector<double> PastEachEnd(const NumberRange& range) {
    // Returning nothing makes the caller's check for two values fail, which is how a missing bound
    // is reported.
    if (std::isinf(range.Least()) || std::isinf(range.Most()))
        return {};
    // For a range above 0 and up to 86400 these are 0 and 86401, as 0 itself is already outside;
    // for one that starts at 0 the first would be -1.
    return {range.IsAboveLeast() ? range.Least() : range.Least() - 1, range.Most() + 1};
}

/// A value that holds `number` where the declaration says, and as little else as loading allows.
Tree Holding(const DeclaredNumber& declared, double number) {
    Tree value = number;
    // Built from the inside out, hence the reversed steps. For mesh[0].box the number 5 becomes
    // {"box": 5}, then [{"box": 5}], then {"mesh": [{"box": 5}]}.
    for (const DeclaredNumber::Step& step : std::views::reverse(declared.steps)) {
        if (step.items == 0)
            value = Tree{{step.key, value}};
        else {
            // The number sits in the first entry, where PlaceOf says it is, and empty objects fill
            // the list up to the length in step.items.
            Tree items = Tree::array({value});
            while (items.size() < step.items)
                items.push_back(Tree::object());
            value = items;
        }
    }
    return value;
}

/// Where loading says the number is, as in "rooms[0].size".
std::string PlaceOf(const DeclaredNumber& declared) {
    std::string place;
    // A list step adds an index and no dot; a key gets a dot unless it comes first.
    for (const DeclaredNumber::Step& step : declared.steps)
        place += step.items ? "[0]" : (place.empty() ? "" : ".") + step.key;
    return place;
}

TEST_F(DataTest, EveryDeclaredNumberIsRefusedPastEitherEndOfItsRange) {
    // From the declarations of every class that data can name and of what they hold, so that a field which no shipped
    // file sets is reached as well. Each is written alone into a file of its own.
    std::set<std::string> places;
    int file = 0;
    for (const auto& [type, made] : detail::EveryDataType()) {
        const std::unique_ptr<Describable> value =
            made.makeComponent ? std::unique_ptr<Describable>(made.makeComponent()) : made.makeAsset();
        Fields fields;
        // No file is read here: Describe runs on an empty Fields merely to record which numbers
        // the type declares.
        value->Describe(fields);
        for (const DeclaredNumber& declared : fields.Numbers()) {
            const std::string name(type.FullName()), place = PlaceOf(declared);
            // A component is written under its type name as a key, so its errors start with that
            // name. An asset gives its name in "type" instead, and its fields stand at the top of
            // the file.
            const std::string where = made.makeComponent ? fmt::format("{}.{}", name, place) : place;
            places.insert(fmt::format("{}: {}", name, place));
            const std::vector<double> hostile = PastEachEnd(declared.range);
            EXPECT_EQ(hostile.size(), 2u) << where << " may hold " << declared.range.Describe();
            for (const double number : hostile) {
                Tree written = Holding(declared, number);
                if (made.makeComponent)
                    written = Tree{{name, written}};
                else
                    written["type"] = name;
                // The counter gives each value a path of its own, so no load can be answered with
                // the result of an earlier one.
                const std::string path = fmt::format("numbers/{}", ++file);
                WriteAsset(path + ".json", written.dump());
                EXPECT_THAT(tests::ErrorOf([&] {
                                if (made.makeComponent)
                                    LoadTemplate(path);
                                else
                                    LoadAsset<Describable>(path);
                            }),
                            StartsWith(fmt::format("{}.json: {}: expected a number", path, where)))
                    << written.dump();
            }
        }
    }
    // Nested, listed and in settings that a component only names.
    EXPECT_THAT(places,
                IsSupersetOf(
                    {"engine::Widget: size", "engine::MeshRenderer: mesh[0].box",
                     "app::ProjectDatabaseInstaller: hunterSettingsDatabase.speed",
                     "app::ProjectDatabaseInstaller: customizationDatabase.customizationItemsOrvik[0].Price",
                     "game::CharacterCostumeOffseterComponent: bonesSettings.characterDatas[0].DefaultData.Rotation"}));
}

TEST_F(DataTest, DamagedTreesLoadOrAreRefusedByName) {
    Mutator mutator;
    std::vector<std::string> files = Trees();
    // Mutator parses its input as JSON, which a binary .glb is not.
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".json"); });
    // The mutator lives outside this loop and its generator runs on, so further rounds bring fresh
    // damage instead of repeating the first.
    for (int round = 0; round < tests::LongRunFactor(); ++round) {
        RestartEngine();
        for (const std::string& file : files) {
            for (int attempt = 0; attempt < 10; ++attempt) {
                const std::string damaged = mutator.Mutate(Use<Assets>().ReadFile(file));
                WriteAsset("victim.json", damaged);
                // Each attempt reuses one name, and the tree loaded under it before has to be
                // dropped for the new text to be read.
                Use<Assets>().Release(TypeId::Of<SceneObject>(), "victim");
                // Both outcomes are fine: a damaged tree may still be valid, and is then
                // destroyed, or it is refused with a message that starts with its own name.
                EXPECT_THAT(tests::ErrorOf([] { LoadTemplate("victim")->Destroy(); }), AnyOf("", StartsWith("victim")))
                    << damaged;
                Step();
            }
        }
    }
}

TEST_F(DataTest, AWideTreeUnderALongNameLoadsAndStillNamesItsPlaces) {
    // Each child's place in the file is only spelt out for an error, or this would take memory for every child
    // times the length of the name.
    constexpr int kChildren = 16'000;
    // Spelling out the place of each child would take 16,000 times 50,000 characters, about 800
    // MB.
    const std::string name(50'000, 'x');
    const auto tree = [&](std::string_view last) {
        // One child is here, the loop adds 15,998 more, and `last` makes it 16,000. It comes in
        // separately so that the second file can go wrong in its very last child.
        std::string children = "{}";
        for (int child = 1; child < kChildren - 1; ++child)
            children += ",{}";
        return fmt::format(R"({{"children": [{{"name": "{}", "children": [{}, {}]}}]}})", name, children, last);
    };
    WriteAsset("wide.json", tree("{}"));
    const auto wide = LoadTemplate("wide");
    EXPECT_EQ(wide->Children().at(0)->Children().size(), std::size_t{kChildren});
    wide->Destroy();

    WriteAsset("wider.json", tree(R"({"Prob": {}})"));
    // The long-named child is given by its name, the unnamed one by its index, 15999.
    EXPECT_EQ(tests::ErrorOf([] { LoadTemplate("wider"); }),
              fmt::format("wider.json: children[{}].children[{}].Prob: unknown component or key", name, kChildren - 1));
}

TEST_F(DataTest, TheMenuIsReachedWhateverTheSavesHold) {
    // A sound run comes first, so that there are saves to copy.
    LaunchToMenu();
    Quit();
    std::map<std::string, std::string> sound;
    for (const char* file :
         {"Popup", "Settings", "Characters", "Money", "Profile", "Customization", "Tutorial", "Preferences"})
        sound[file] = data.Read(file);

    Mutator mutator;
    for (int round = 0; round < 20 * tests::LongRunFactor(); ++round) {
        std::string written;
        for (const auto& [file, text] : sound) {
            // Damage is applied to the sound text each time, so it doesn't pile up from round to
            // round.
            data.Write(file, mutator.Mutate(text));
            written += data.Read(file) + '\n';
        }
        // Shows the contents of the saves with any failure in this round, whichever step it comes
        // from.
        SCOPED_TRACE(written);
        Launch();
        game->UntilState("Menu", 60);
        game->Step(30);
        Quit();
        // Errors are allowed but not required, since some damage leaves a save readable. Those
        // that do come must be about the saves or the preferences.
        EXPECT_THAT(TakeErrors(), Each(AnyOf(HasSubstr("StateDao] "), HasSubstr("preferences"))));
    }
}

TEST_F(DataTest, TheGamePlaysOnAndSaysSoWhenNothingCanBeWritten) {
    // Nothing can be written under a file, not even by root. A folder that is a file at the start is refused, so the
    // folder becomes one as the game plays.
    const std::filesystem::path folder = data.Path() / "data";
    // One level below the test's own folder, so that it can be renamed and replaced by a file
    // during play.
    options.dataFolder = folder;
    Launch();
    game->UntilState("Menu");
    std::filesystem::rename(folder, data.Path() / "gone");
    data.Write("data", "");
    Resolve<IMoneyState>().Add(5);
    game->Step(1200);
    // The sum in memory must be right although it could not be saved.
    EXPECT_EQ(Resolve<IMoneyState>().Money().Value(), 5u);
    Quit();
    // The player's log has to mention the failure, but 1200 steps of play may not fill it with
    // repeats.
    EXPECT_THAT(TakeErrors(), AllOf(Contains(HasSubstr("Progress was not saved")), SizeIs(Le(10u))));
}

} // namespace
