/*
 * Runs one game session from standard input: each line is a command, and its answer goes out
 * before the next line is read. The end of the input ends the session.
 */
#include "engine/core/Process.h"
#include "playtest/Commands.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

namespace {

int Serve(const app::LaunchOptions& options, bool render) {
    // Declared before the session, so it is destroyed after it.
    engine::Engine engine(options.ForEngine());
    playtest::Session session(options, render);
    for (std::string line; std::getline(std::cin, line);)
        std::cout << playtest::RunCommand(session, line) << '\n' << std::flush;
    // An exit code set in the engine wins over success.
    return engine.ExitCode().value_or(EXIT_SUCCESS);
}

} // namespace

int main(int argc, char** argv) {
    engine::PrepareProcess();
    app::LaunchOptions options;
    bool noRender = false;
    CLI::App commandLine("Plays Fen Lowe by commands, one a line, from standard input. See docs/playtest.md.");
    options.AddTo(commandLine);
    commandLine.add_flag("--no-render", noRender, "Use no GL at all");
    commandLine.add_flag("--development", options.developmentBuild, "Play as a development build");
    // Returns from main here on --help or a bad argument.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        return Serve(options, !noRender);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Fen Lowe can't start: %s\n", error.what()); // Unlike fmt, never throws.
        return EXIT_FAILURE;
    }
}
