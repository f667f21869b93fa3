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

TEST_F(DataTest, AWideTreeUnderALongNameLoadsAndStillNamesItsPlaces) {
    // Each child's place in the file is only spelt out for an error, or this would take memory for every child
    // times the length of the name.
    constexpr int kChildren = 16'000;
    const std::string name(50'000, 'x');
    const auto tree = [&](std::string_view last) {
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
    EXPECT_EQ(tests::ErrorOf([] { LoadTemplate("wider"); }),
              fmt::format("wider.json: children[{}].children[{}].Prob: unknown component or key", name, kChildren - 1));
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
