// What a frame costs when 1,000 objects have nothing to do.
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"

#include <chrono>

namespace {

std::size_t allocations = 0;

} // namespace

// The sanitizers bring allocation functions of their own.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    ++allocations;
    void* memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

int main() {
    using namespace engine;
    constexpr int kObjects = 1000, kFrames = 100'000;

    Engine engine;
    for (int index = 0; index < kObjects; ++index) {
        SceneObject& object = CreateObject("Thing");
        object.SetPosition({index % 32 * 2, 0, index / 32 * 2});
        object.AddComponent<BoxCollider>();
        object.AddComponent<MeshRenderer>();
    }
    engine.Step(kLongestFrame);

    const std::size_t before = allocations;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame)
        engine.Step();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    const std::size_t made = allocations - before;
    fmt::print("Idle frame with {} objects: {:.5f} ms, {} allocations in {} frames\n", kObjects,
               spent.count() / kFrames, made, kFrames);
}
