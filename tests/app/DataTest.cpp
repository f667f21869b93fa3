#include "engine/assets/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/saves/MoneyState.h"
#include "game/saves/ProfileState.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

namespace {

using namespace app;
using namespace testing;
using Tree = nlohmann::ordered_json;

/// Damages JSON: mostly by putting a hostile value somewhere in its tree, sometimes byte by byte.
class Mutator {
public:
    std::string Mutate(std::string text) {
        if (_random.Range(0, 4) == 0) {
            const auto at = static_cast<std::size_t>(_random.Range(0, static_cast<int>(text.size())));
            return _random.Range(0, 2) == 0 ? text.substr(0, at)
                                            : text.replace(at, 1, 1, static_cast<char>(_random.Next()));
        }
        Tree tree = Tree::parse(text, nullptr, true, true);
        std::vector<Tree*> values;
        Collect(tree, values);
        const Tree borrowed = *_random.Pick(values);
        *_random.Pick(values) = _random.Range(0, 4) == 0 ? borrowed : _random.Pick(_hostile);
        return tree.dump();
    }

private:
    static void Collect(Tree& value, std::vector<Tree*>& values) {
        values.push_back(&value);
        if (value.is_structured())
            for (Tree& inner : value)
                Collect(inner, values);
    }

    RandomGenerator _random{7};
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
    ASSERT_THAT(files, Not(IsEmpty()));
    for (const std::string& file : files)
        EXPECT_EQ(tests::ErrorOf([&] { LoadTemplate(file); }), "");
}

TEST_F(DataTest, BadDataStopsTheStartWithItsNameAndAFailure) {
    WriteAsset("scenes/loading_screen.json", R"({"Canvas": {"sortingOrder": "top"}})");
    Launch();
    EXPECT_EQ(tests::ErrorOf([&] { game->Step(10); }), "The game has quit with exit code 1");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("scenes/loading_screen.json: Canvas.sortingOrder")));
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
                        walk(inner, at / name, name, shape + "/" + name);
                else if (value.is_array())
                    for (std::size_t index = 0; index < value.size(); ++index)
                        walk(value[index], at / index, key,
                             shape + "/" + (value[index].is_structured() ? "*" : std::to_string(index)));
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
        WriteAsset(file, sound.dump());
    }
    EXPECT_GT(checked, 60);
}

TEST_F(DataTest, DamagedTreesLoadOrAreRefusedByName) {
    Mutator mutator;
    std::vector<std::string> files = Trees();
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".json"); });
    for (int round = 0; round < tests::LongRunFactor(); ++round) {
        RestartEngine();
        for (const std::string& file : files) {
            for (int attempt = 0; attempt < 10; ++attempt) {
                const std::string damaged = mutator.Mutate(Use<Assets>().ReadFile(file));
                WriteAsset("victim.json", damaged);
                Use<Assets>().Release(TypeId::Of<SceneObject>(), "victim");
                EXPECT_THAT(tests::ErrorOf([] { LoadTemplate("victim")->Destroy(); }), AnyOf("", StartsWith("victim")))
                    << damaged;
                Step();
            }
        }
    }
}

TEST_F(DataTest, TheMenuIsReachedWhateverTheSavesHold) {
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
            data.Write(file, mutator.Mutate(text));
            written += data.Read(file) + '\n';
        }
        SCOPED_TRACE(written);
        Launch();
        game->UntilState("Menu", 60);
        game->Step(30);
        Quit();
        EXPECT_THAT(TakeErrors(), Each(AnyOf(HasSubstr("StateDao] "), HasSubstr("preferences"))));
    }
}

TEST_F(DataTest, TheGamePlaysOnAndSaysSoWhenNothingCanBeWritten) {
    // A folder cannot be made under a file, not even by root.
    data.Write("file", "");
    options.dataFolder = data.Path() / "file" / "data";
    Launch();
    game->UntilState("Menu");
    Resolve<IMoneyState>().Add(5);
    game->Step(1200);
    EXPECT_EQ(Resolve<IMoneyState>().Money().Value(), 5u);
    Quit();
    EXPECT_THAT(TakeErrors(), AllOf(Contains(HasSubstr("Progress was not saved")), SizeIs(Le(10u))));
}

} // namespace
