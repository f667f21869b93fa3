/*
 * Sends the session a run of random gestures that fits a given number of frames. Each round aims,
 * makes a tap, a double tap or a drag, and then pauses, with drags and pauses cut to the frames
 * that are left. All choices come from one generator, so adding or reordering a draw changes every
 * touch after it.
 */
#include "playtest/Monkey.h"

#include "engine/ui/Control.h"
#include "engine/window/Screen.h"

namespace playtest {
namespace {

Vector2 Anywhere(RandomGenerator& random) {
    const float x = random.Value(), y = random.Value();
    return Use<Screen>().Size() * Vector2{x, y};
}

Vector2 Aim(RandomGenerator& random) {
    if (random.Range(0, 2) == 0)
        return Anywhere(random);
    std::vector<VisibleWidget> controls = Use<Widgets>().Visible();
    std::erase_if(controls, [](const VisibleWidget& shown) { return !shown.widget->Owner().GetComponent<Control>(); });
    return controls.empty() ? Anywhere(random) : random.Pick(controls).rect.Center();
}

} // namespace

void Monkey(Session& session, int frames) {
    constexpr int kTapFrames = 2, kLongestDrag = 90, kLongestPause = 20;
    // The shift binds before the xor, so the frame count, plus one, alters the upper half of the
    // seed. The one makes a difference even on frame 0.
    RandomGenerator random(Engine::Current().Options().seed ^ static_cast<std::uint64_t>(FrameCount() + 1) << 32);
    const std::int64_t end = FrameCount() + frames;
    const auto left = [end] { return static_cast<int>(end - FrameCount()); };

    // A tap takes two frames, one down and one up, so a double tap needs four. Fewer than that are
    // left to the last Step.
    while (left() >= 2 * kTapFrames) {
        const Vector2 point = Aim(random);
        switch (random.Range(0, 4)) {
        case 0: {
            const Vector2 target = Anywhere(random);
            // A drag takes its moves plus two frames: with 10 left it gets at most 8 moves.
            session.Drag(point, target, std::min(random.Range(1, kLongestDrag), left() - kTapFrames));
            break;
        }
        case 1:
            session.Drag(point, point, 0);
            [[fallthrough]];
        default:
            session.Drag(point, point, 0);
        }
        session.Step(std::min(random.Range(0, kLongestPause), left()));
    }
    session.Step(left());
}

} // namespace playtest
