// What a frame costs when 1,000 objects have nothing to do.
#include "Allocations.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"

#include <chrono>

int main() {
    using namespace engine;
    constexpr int kObjects = 1000, kFrames = 100'000;

    Engine engine;
    for (int index = 0; index < kObjects; ++index) {
        SceneObject& object = CreateObject("Thing");
        // The operators run from left to right, which gives rows of 32 objects set 2 apart: index
        // 33 lands at x = 2, z = 2.
        object.SetPosition({index % 32 * 2, 0, index / 32 * 2});
        object.AddComponent<BoxCollider>();
        object.AddComponent<MeshRenderer>();
    }
    // One step ahead of the measurement, so that what the first step does for new objects isn't
    // counted as idle cost.
    engine.Step(kLongestFrame);

    const std::size_t before = bench::allocations;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame)
        engine.Step();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    // Read before the printing below, whose own allocations would otherwise count.
    const std::size_t made = bench::allocations - before;
    fmt::print("Idle frame with {} objects: {:.5f} ms, {} allocations in {} frames\n", kObjects,
               spent.count() / kFrames, made, kFrames);
}
