#pragma once

#include "engine/core/Engine.h"

#include <optional>

namespace CLI {
class App;
}

namespace app {

/// How a run of the game starts.
struct LaunchOptions {
    /// Empty for the user's own folders. Otherwise everything that the game writes goes here.
    std::filesystem::path dataFolder;
    /// Empty for the assets that came with the program.
    std::filesystem::path assetFolder;
    engine::Vector2Int size{540, 960};
    std::uint64_t seed = 1;
    /// Empty for the whole game.
    std::string scene;
    bool developmentBuild = false;
    bool opensOutsidePrograms = false;

    /// Adds the options that the game and the playtest tool share.
    void AddTo(CLI::App& commandLine);
    engine::EngineOptions ForEngine() const;
};

/// Sets the running engine's folders. For the whole game it also makes the data folder, holds it for as long as the
/// engine runs, and opens the log in it; if that folder can't be made, or another copy of the game holds it, it throws,
/// having written no file. Comes before anything is shown, so that a second copy shows nothing either.
void OpenDataFolder(const LaunchOptions& options);

/// Opens the game, or the one scene asked for, in the running engine, once OpenDataFolder has. It plays as the engine
/// is stepped. Bad data throws, or, when it is found later in the start-up, is logged and asks the engine to quit.
void Launch(const LaunchOptions& options);

} // namespace app
