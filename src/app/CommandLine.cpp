/*
 * Binds the shared command line options to the fields of a LaunchOptions by reference, so that
 * object must stay in place until CLI11 has parsed the arguments.
 */
#include "app/Launch.h"

#include <CLI/CLI.hpp>

namespace app {

void LaunchOptions::AddTo(CLI::App& commandLine) {
    const auto setSize = [this](const std::pair<int, int>& pixels) { size = {pixels.first, pixels.second}; };
    commandLine.add_option("--data-dir", dataFolder, "Keep saves, logs and pictures in this folder");
    commandLine.add_option("--assets", assetFolder, "Read the game's assets from this folder")
        ->check(CLI::ExistingDirectory);
    // 540x960 is split at the x and each number is range-checked, so 80x960 is refused.
    commandLine.add_option_function<std::pair<int, int>>("--size", setSize, "The window's size (default 540x960)")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(90, 8192));
    commandLine.add_option("--seed", seed, "Seed the random numbers, to play the same game again");
    commandLine.add_option("--scene", scene, "Start one scene alone");
}

} // namespace app
