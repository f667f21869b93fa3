#pragma once

#include "playtest/Session.h"

namespace playtest {

enum class EMode { Hide, Seek };
enum class EStyle { Careful, Idle };

/// How one match went.
struct MatchResult {
    std::string segment;
    EMode mode = EMode::Hide;
    bool won = false;
    float seconds = 0; ///< Of game time, from the end of the countdown.
    int keys = 0; ///< Delivered.
    int rescues = 0; ///< Delivered.
    int cages = 0; ///< Friends that were caught.
};

/// Plays that many matches from wherever the game is, through every screen, bubble and ad, and ends in the menu.
/// A match under way counts. One is played in hide mode when the game does not offer the other.
/// Throws if the game stops making progress.
std::vector<MatchResult> Play(Session& session, int matches, EMode mode, EStyle style);
/// Plays one match as Play does, from the menu, and stops on the first screen after its outcome: the win screen, or
/// the screenshot screen after a capture. Nothing on that screen has been touched.
MatchResult PlayMatch(Session& session, EMode mode, EStyle style);

/// The cost of the frames of a stretch of careful play.
struct BenchResult {
    struct Spread {
        double median = 0, p99 = 0, max = 0;
    };
    Spread logicMs, renderMs;
    int drawCalls = 0, triangles = 0; ///< The highest of any frame.
    std::array<int, EnumValues<ERenderPass>().size()> drawsByPass{}; ///< Of the frame with the most draws.
};

BenchResult Bench(Session& session, int frames);

} // namespace playtest
