// What placing the friends' name labels costs a frame: labels apart, labels in a crowd, and labels apart while a
// picture of the screen moves under a finger. Each is the difference from the same frame with the labels switched off.
#include "Allocations.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <chrono>

using namespace engine;

namespace {

constexpr int kFrames = 20'000;
constexpr std::size_t kFriends = 6;

struct Cost {
    double microseconds = 0;
    double allocations = 0;
};

/// The mean cost of a frame, while `frame` runs before each.
template <class Action>
Cost Measure(Engine& engine, Action frame) {
    engine.Step();
    const std::size_t before = bench::allocations;
    const auto start = std::chrono::steady_clock::now();
    for (int count = 0; count < kFrames; ++count) {
        frame(count);
        engine.Step();
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return {spent.count() / kFrames, static_cast<double>(bench::allocations - before) / kFrames};
}

} // namespace

int main(int argc, char** argv) {
    // One case alone, by its name, as for a profiler.
    const std::string only = argc > 1 ? argv[1] : "";
    EngineOptions options;
    options.assetFolders.insert(options.assetFolders.begin(), BENCH_ASSETS);
    Engine engine(options);
    // Looking straight down from 10 m, with +z at the top of the screen.
    Instantiate(*LoadTemplate("camera"));
    SceneObject& knob = *Instantiate(*LoadTemplate("label_hud"))->Find("Knob");
    std::array<SceneObject*, kFriends> friends{};
    for (SceneObject*& friendObject : friends)
        friendObject = Instantiate(*LoadTemplate("label_friend")).Get();

    // Two columns of three in the open middle of the screen, in metres across and up it; or all on one spot beside
    // the timer.
    const std::array<Vector2, kFriends> places{{{-2.5f, -3}, {2.5f, -3}, {-2.5f, 0}, {2.5f, 0}, {-2.5f, 3}, {2.5f, 3}}};
    const auto apart = [&] {
        for (std::size_t index = 0; index < kFriends; ++index)
            friends[index]->SetPosition({places[index].x, 0, places[index].y});
    };
    const auto crowd = [&] {
        for (SceneObject* friendObject : friends)
            friendObject->SetPosition({0.5f, 0, 8});
    };
    const auto show = [&](bool shown) {
        for (SceneObject* friendObject : friends)
            friendObject->SetActive(shown);
    };
    const auto still = [](int) {};
    const auto steer = [&](int frame) {
        knob.SetLocalPosition({30 * std::sin(static_cast<float>(frame) * 0.1f), 30, 0});
    };

    const auto report = [&](const std::string& what, auto setUp, auto frame) {
        if (!only.empty() && what != only)
            return;
        setUp();
        show(false);
        const Cost without = Measure(engine, frame);
        show(true);
        const Cost with = Measure(engine, frame);
        fmt::print("{}: {:.2f} us and {:.1f} allocations a frame ({:.2f} us and {:.1f} without labels)\n", what,
                   with.microseconds - without.microseconds, with.allocations - without.allocations,
                   without.microseconds, without.allocations);
    };
    report("Labels apart", apart, still);
    report("Labels apart, a picture moving", apart, steer);
    report("Labels in a crowd", crowd, still);
}
