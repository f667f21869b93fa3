// What the whole game costs: starting, and playing its largest segment.
#include "Baseline.h"
#include "playtest/Play.h"

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

using namespace playtest;

namespace {

using Clock = std::chrono::steady_clock;

// The steady clock doesn't jump when the system time is set, and the result keeps fractions of a
// millisecond.
double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs the baseline first, then times the launch, and unless launchOnly is set goes on to play a
// match. The engine and session are local, so both are gone when it returns and the caller can
// remove the data folder.
void Measure(const LaunchOptions& options, const std::string& command, bool launchOnly) {
    // Before this process has grown: a child starts out as large as its parent.
    const std::optional<Baseline> baseline = command.empty() ? std::nullopt : std::optional(Baseline::Of(command));

    // Taken before the engine is built, so the launch time includes building the engine and the
    // session.
    const Clock::time_point launch = Clock::now();
    Engine engine(options.ForEngine());
    // Each pass of the loop below steps the engine by the time since the pass before began, its
    // drawing included: 20 ms become a step of 0.02 s.
    Session session(options, true);
    // On the real clock, as in a window: the loading screen takes its time to leave however few frames that is.
    for (auto frame = Clock::now(); !session.CanTap("MenuView.playButton") && !engine.ExitCode(); session.Draw())
        engine.Step(static_cast<float>(MillisecondsSince(std::exchange(frame, Clock::now())) / 1000));
    // The loop also stops on an exit code, since a start that gave up would never bring the
    // button.
    const double launchMs = MillisecondsSince(launch);
    fmt::print("Launch to a menu that takes input: {:.0f} ms\n", launchMs);
    if (launchOnly) {
        // Asks for this process alone; the baseline's peak was read from the finished children, so
        // the two don't mix.
        const double peak = Baseline::PeakMegabytes(RUSAGE_SELF);
        fmt::print("Peak memory: {:.0f} MB\n", peak);
        if (baseline)
            fmt::print(
                "Against the baseline (first frame after {:.0f} ms, {:.0f} MB): launch {:+.0f} ms, memory {:+.0f} MB\n",
                baseline->firstFrameMs, baseline->peakMegabytes, launchMs - baseline->firstFrameMs,
                peak - baseline->peakMegabytes);
        return;
    }

    session.Tap("MenuView.playButton");
    // Starts right after the tap, so that the slowest frame takes in the change from the menu to
    // the match.
    const BenchResult opening = Bench(session, 12 * 60);
    // Waits for the hunt itself, which keeps the costs of getting there out of the mid-match
    // figures.
    session.UntilState("PlayingHideMode");
    const BenchResult match = Bench(session, 15 * 60);
    const double peak = Baseline::PeakMegabytes(RUSAGE_SELF);

    fmt::print("Slowest frame from Play to the hunt: logic {:.1f} ms, drawing {:.1f} ms\n", opening.logicMs.max,
               opening.renderMs.max);
    fmt::print("Mid-match logic: median {:.3f} ms, p99 {:.3f} ms, max {:.3f} ms\n", match.logicMs.median,
               match.logicMs.p99, match.logicMs.max);
    fmt::print("Mid-match drawing: median {:.1f} ms, p99 {:.1f} ms, max {:.1f} ms; at most {} draws and {} triangles\n",
               match.renderMs.median, match.renderMs.p99, match.renderMs.max, match.drawCalls, match.triangles);
    std::vector<std::string> passes;
    // Uses the value of the pass as an index, so the values of the enumeration must stay within
    // the size of drawsByPass.
    for (const ERenderPass pass : EnumValues<ERenderPass>())
        passes.push_back(fmt::format("{} {}", EnumName(pass), match.drawsByPass[static_cast<std::size_t>(pass)]));
    fmt::print("Draws of the busiest frame: {}\n", fmt::join(passes, ", "));
    fmt::print("Peak memory: {:.0f} MB\n", peak);
    // Drawing is compared as a ratio and the rest as differences: a median of 12 ms against a
    // baseline frame of 8 ms prints 1.50 times, and a launch of 900 ms against 700 prints +200 ms.
    if (baseline) {
        fmt::print("Against the baseline ({:.1f} ms a frame, first after {:.0f} ms, {:.0f} MB): drawing {:.2f} times, "
                   "launch {:+.0f} ms, memory {:+.0f} MB\n",
                   baseline->frameMs, baseline->firstFrameMs, baseline->peakMegabytes,
                   match.renderMs.median / baseline->frameMs, launchMs - baseline->firstFrameMs,
                   peak - baseline->peakMegabytes);
    }
}

} // namespace

int main(int argc, char** argv) try {
    std::string baseline;
    int level = 4, segment = 2;
    bool launchOnly = false;
    LaunchOptions options{.dataFolder =
                              std::filesystem::temp_directory_path() / fmt::format("fenlowe-bench-{}", getpid())};
    CLI::App commandLine("Times the start of the game and a match.");
    commandLine.add_option("--baseline", baseline, "A command to compare with");
    commandLine.add_option("--level", level);
    commandLine.add_option("--segment", segment);
    commandLine.add_option("--seed", options.seed);
    commandLine.add_flag("--launch-only", launchOnly, "Stop once the menu takes input");
    CLI11_PARSE(commandLine, argc, argv);

    // An output stream creates a file but not its folder, so this comes before the two files.
    std::filesystem::create_directories(options.dataFolder);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the engine starts.
    std::ofstream(options.dataFolder / "Preferences") << R"({"user_age":30})";
    // Doubled braces are how fmt writes a single one. With the defaults the text starts
    // {"currentLevel":4,"countVictoriesOnLevel":2.
    std::ofstream(options.dataFolder / "Profile") << fmt::format(
        R"({{"currentLevel":{},"countVictoriesOnLevel":{},"currentLevelWithSegments":12,"isHideTutorialComplete":true,"isCatchTutorialComplete":true}})",
        level, segment);
    Measure(options, baseline, launchOnly);
    std::filesystem::remove_all(options.dataFolder);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
