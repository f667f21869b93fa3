#pragma once

#include "framework/levels/LevelLoader.h"

namespace framework {

/// Knows which level scene is loaded, and moves on to the next. A load that fails changes nothing here.
class ILevelController {
public:
    virtual ~ILevelController() = default;
    virtual const ReadOnlyProperty<std::string>& CurrentRoadmap() const = 0;
    virtual const ReadOnlyProperty<int>& CurrentLevel() const = 0;
    virtual const ReadOnlyProperty<bool>& IsLastLevelOnRoadmap() const = 0;
    /// Null when no level is loaded.
    virtual ILevelContext* CurrentLevelContext() const = 0;
    virtual Task<> LoadLastOpenedLevel() = 0;
    virtual Task<> LoadLevel(std::string roadmap, int level) = 0;
    /// Also runs the new level's PostLoad, which the other two leave to the caller.
    virtual Task<> LoadNextLevel() = 0;
};

class LevelController final : public ILevelController {
public:
    explicit LevelController(ILevelLoader& levelLoader) : _levelLoader(levelLoader) {}

    const ReadOnlyProperty<std::string>& CurrentRoadmap() const override { return _currentRoadmap; }
    const ReadOnlyProperty<int>& CurrentLevel() const override { return _currentLevel; }
    const ReadOnlyProperty<bool>& IsLastLevelOnRoadmap() const override { return _isLastLevelOnRoadmap; }
    ILevelContext* CurrentLevelContext() const override { return _currentLevelContext.Get(); }

    Task<> LoadLastOpenedLevel() override { return LoadLevel("Normal", 1); }
    Task<> LoadLevel(std::string roadmap, int level) override;
    Task<> LoadNextLevel() override;

private:
    ILevelLoader& _levelLoader;
    Ref<ILevelContext> _currentLevelContext;
    ReactiveProperty<std::string> _currentRoadmap;
    ReactiveProperty<int> _currentLevel;
    ReactiveProperty<bool> _isLastLevelOnRoadmap{true};
};

} // namespace framework
