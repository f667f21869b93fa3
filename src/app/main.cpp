/*
 * Starts the game and turns a failed start into an exit code. The command line is parsed into the
 * launch options first, and Play then brings up the engine, window, data folder and sound in that
 * order before it runs the main loop.
 */
#include "app/Launch.h"
#include "engine/assets/Fields.h"
#include "engine/audio/Audio.h"
#include "engine/core/Process.h"
#include "engine/render/Texture.h"
#include "engine/window/MainLoop.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <random>

namespace {

using namespace engine;

int Play(const app::LaunchOptions& options) {
    // Declared before the display, so it is also destroyed after it.
    Engine engine(options.ForEngine());
    // Before the data folder, so that with no display the game leaves it alone.
    Display display(EDisplay::Window, options.size, "Fen Lowe");
    app::OpenDataFolder(options);
    // Loads an asset, so it has to follow the opening of the data folder.
    display.SetIcon(LoadAsset<Texture>("sprites/window_icon.png")->Pixels());
    Use<Audio>().SetDevice(OpenSpeakers());
    app::Launch(options);
    return RunMainLoop(display);
}

} // namespace

int main(int argc, char** argv) {
    PrepareProcess();
    app::LaunchOptions options{
        .seed = std::random_device()(), .developmentBuild = FENLOWE_DEVELOPMENT, .opensOutsidePrograms = true};
    CLI::App commandLine("Fen Lowe: hide from the heron, or be the heron.");
    commandLine.set_version_flag("--version", "Fen Lowe " FENLOWE_VERSION);
    options.AddTo(commandLine);
    // Returns from main by itself on a bad argument, and also for --help and --version, so no
    // window opens in those cases.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        return Play(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Fen Lowe can't start: %s\n", error.what()); // Unlike fmt, never throws.
        return EXIT_FAILURE;
    }
}
