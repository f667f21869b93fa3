#pragma once

#include "engine/core/Engine.h"
#include "framework/Prelude.h"

namespace framework {

/// Operations on any list.
class ListExtensions {
public:
    /// Draws from a generator of its own, so shuffling never changes the game's chance rolls.
    template <class List>
    static void Shuffle(List& list) {
        Use<ThreadSafeRandom>().Local.Shuffle(list);
    }

private:
    /// One for each engine, whose game runs on one thread; seeded from it, so that a run can be repeated.
    struct ThreadSafeRandom final : System {
        RandomGenerator Local{Engine::Current().Options().seed * 31 + 1};
    };
};

} // namespace framework
