// What a frame costs at 540 x 960: a furnished room with a walking, outlined character, under a panel of text.
#include "Baseline.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/render/Graphics.h"
#include "engine/window/MainLoop.h"

#include <CLI/CLI.hpp>

#include <chrono>

using namespace engine;

namespace {

constexpr int kRounds = 5;
constexpr int kFramesPerRound = 40;

// Takes a copy, so the caller's list keeps its order. The list must not be empty. An even count
// gives the upper of the two middle values: of 40 times it returns index 20, the 21st smallest.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// A median rather than a mean, so that a few frames held up by the rest of the machine don't move
// the result.
template <class Action>
double MedianMilliseconds(Action frame) {
    std::vector<double> times;
    for (int count = 0; count < kFramesPerRound; ++count) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return Median(times);
}

// The walkers stay in the scene for good, so whatever is measured after this call includes them.
void AddWalkers(int count) {
    for (int index = 0; index < count; ++index)
        Instantiate(*LoadTemplate("models/cast/orvik.glb"))->RequireComponent<Animator>().Play("Walk");
}

} // namespace

int main(int argc, char** argv) try {
    std::string baseline;
    std::string screenshot;
    bool inWindow = false;
    CLI::App app("Times the drawing of a test scene.");
    app.add_option("--baseline", baseline, "A command to compare with, run in turns with the scene");
    app.add_option("--shot", screenshot, "Save the picture as a PNG");
    app.add_flag("--window", inWindow, "Show the scene in a window instead");
    // Returns from main by itself on a bad argument or a call for help, before any engine exists.
    CLI11_PARSE(app, argc, argv);

    EngineOptions options;
    options.assetFolders.emplace_back(BENCH_ASSETS);
    Engine engine(options);
    engine.SetTargetFrameRate(60);
    Display display(inWindow ? EDisplay::Window : EDisplay::Offscreen, {540, 960}, "Drawing benchmark");
    Instantiate(*LoadTemplate("room"))->Find("Fox")->RequireComponent<Animator>().SetFloat("Speed", 4);
    if (inWindow)
        return RunMainLoop(display);

    Graphics& graphics = Use<Graphics>();
    std::vector<double> ours, theirs;
    for (int round = 0; round < kRounds; ++round) {
        // Rounds of the scene and runs of the baseline take turns, so a slow spell of the machine
        // falls on both instead of spoiling one side.
        ours.push_back(MedianMilliseconds([&] {
            engine.Step();
            graphics.Draw();
            display.Present();
        }));
        if (!baseline.empty())
            theirs.push_back(Baseline::Of(baseline).frameMs);
    }
    fmt::print("Frame: {:.1f} ms, {} draws, {} triangles\n", Median(ours), graphics.LastStats().drawCalls,
               graphics.LastStats().triangles);
    // With medians of 6 ms here and 4 ms for the baseline, this prints 1.50 times.
    if (!baseline.empty())
        fmt::print("Baseline: {:.1f} ms; the scene takes {:.2f} times that\n", Median(theirs),
                   Median(ours) / Median(theirs));
    if (!screenshot.empty())
        graphics.Screenshot().SavePng(screenshot);

    // Added after the drawing was timed and the picture saved, so neither shows these five.
    AddWalkers(5);
    fmt::print("Without drawing, with seven animated characters: {:.3f} ms\n",
               MedianMilliseconds([&] { engine.Step(); }));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
