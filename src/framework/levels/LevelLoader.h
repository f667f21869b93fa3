#pragma once

#include "engine/scene/Scenes.h"
#include "framework/Prelude.h"

#include <map>

namespace framework {

/// The root component of a level that is a scene of its own.
class ILevelContext {
public:
    virtual ~ILevelContext() = default;
    virtual Observable<> OnLose() const = 0;
    virtual Observable<> OnWin() const = 0;
    virtual void Pause() = 0;
    virtual void Unpause() = 0;
    virtual Task<> PostLoad() = 0;
};

/// Loads, one at a time, the scenes that the catalogue labels "Level" and keys "Roadmap/Level_1", "Roadmap/Level_2"…
class ILevelLoader {
public:
    virtual ~ILevelLoader() = default;
    /// Their names, sorted.
    virtual std::vector<std::string> Roadmaps() const = 0;
    virtual Task<> InitializeAsync() = 0;
    /// Levels count from 1.
    virtual Task<Ref<ILevelContext>> LoadLevelAsync(std::string roadmap, int level) = 0;
    virtual int LevelsCount(const std::string& roadmap) const = 0;
};

class LevelLoader final : public ILevelLoader {
public:
    std::vector<std::string> Roadmaps() const override;
    Task<> InitializeAsync() override;
    Task<Ref<ILevelContext>> LoadLevelAsync(std::string roadmap, int level) override;
    int LevelsCount(const std::string& roadmap) const override;

private:
    struct RoadmapContainer {
        std::vector<std::string> Levels;
    };

    void RequireInitialized() const;

    std::map<std::string, RoadmapContainer> _roadmaps;
    bool _initialized = false;
    Ref<Scene> _loadedSceneOperation;
};

} // namespace framework
