/*
 * Groups the catalogue's level scenes by roadmap and loads them on request, unloading the one it
 * holds before it loads the next. InitializeAsync has to succeed once before the other public
 * methods are used, as it fills the _roadmaps that they read; until then they throw.
 */
#include "framework/levels/LevelLoader.h"

#include "engine/assets/Assets.h"
#include "framework/scenes/SceneHelper.h"

#include <ranges>
#include <regex>

namespace framework {
namespace {

struct LevelContainer {
    std::string LevelLocation;
    int LevelIndex;
};

struct UnsortedRoadmap {
    std::vector<LevelContainer> Levels;
};

std::map<std::string, UnsortedRoadmap> FindLevels() {
    std::map<std::string, UnsortedRoadmap> roadmaps;
    // "Normal/Level_12" gives the roadmap "Normal" and the level 12. A key that does not match is
    // passed over.
    const std::regex pattern(R"((\S+)/Level_(\d+))");
    for (const std::string& key : Use<Assets>().KeysWithLabel("Level"))
        if (std::smatch match; std::regex_search(key, match, pattern))
            roadmaps[match[1]].Levels.push_back({key, std::stoi(match[2])});
    return roadmaps;
}

} // namespace

std::vector<std::string> LevelLoader::Roadmaps() const {
    RequireInitialized();
    const auto names = std::views::keys(_roadmaps);
    return {names.begin(), names.end()};
}

Task<> LevelLoader::InitializeAsync() {
    if (_initialized)
        throw Error("Already initialized");
    _roadmaps.clear();
    for (auto& [name, unsorted] : FindLevels()) {
        // Sorted by number, because by key Level_10 would come before Level_2.
        std::ranges::sort(unsorted.Levels, {}, &LevelContainer::LevelIndex);
        RoadmapContainer roadmap;
        for (int expected = 1; const LevelContainer& level : unsorted.Levels) {
            // Levels 1, 2, 4 stop at the 4: 3 was expected, and the increment has already run,
            // hence the minus one in the message. A duplicate fails too: 1, 1 reports level 2 as
            // missing.
            if (level.LevelIndex != expected++)
                throw Error("Missing level {} on roadmap {}", expected - 1, name);
            roadmap.Levels.push_back(level.LevelLocation);
        }
        _roadmaps[name] = std::move(roadmap);
    }
    // Set last, so that after a failure the method can be called again and starts from an empty
    // map.
    _initialized = true;
    co_return;
}

Task<Ref<ILevelContext>> LevelLoader::LoadLevelAsync(std::string roadmap, int level) {
    RequireInitialized();
    if (_loadedSceneOperation)
        co_await Use<Scenes>().UnloadAsync(_loadedSceneOperation);
    if (level < 1 || level > LevelsCount(roadmap))
        throw Error("There is no level {} on roadmap {}", level, roadmap);
    // LevelsCount has found the roadmap by now, so the brackets add no empty one.
    _loadedSceneOperation = co_await Use<Scenes>().LoadAsync(_roadmaps[roadmap].Levels[level - 1]);
    co_return SceneHelper::GetRoot<ILevelContext>(*_loadedSceneOperation);
}

int LevelLoader::LevelsCount(const std::string& roadmap) const {
    RequireInitialized();
    const auto found = _roadmaps.find(roadmap);
    if (found == _roadmaps.end())
        throw Error("There is no roadmap \"{}\"", roadmap);
    return static_cast<int>(found->second.Levels.size());
}

void LevelLoader::RequireInitialized() const {
    if (!_initialized)
        throw Error("Not initialized");
}

} // namespace framework
