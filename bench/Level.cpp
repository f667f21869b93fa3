// What physics, navigation and sound cost on a 40 x 40 m level of 300 boxes.
#include "engine/assets/Fields.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

#include <chrono>

using namespace engine;

namespace {

/// Prints the time of one call, from the fastest of five rounds.
template <class Action>
void Measure(std::string_view name, int calls, Action action) {
    // An hour is longer than any round will take, so the first round replaces it.
    std::chrono::duration<double, std::micro> best = std::chrono::hours(1);
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int call = 0; call < calls; ++call)
            action();
        // The type is spelled out because the clock's difference comes in another unit than best,
        // and std::min can't deduce one type from two.
        best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
    }
    // Divides the whole round by its calls, so the cost of picking random places inside an action
    // is part of the figure.
    fmt::print("{:<36}{:>10.2f} us\n", name, best.count() / calls);
}

// The floor reaches 20 m from the middle each way, so 19 keeps every centre at least 1 m inside
// its edge.
Vector3 AnyPlace(float height = 0) {
    return {Random().Range(-19.0f, 19.0f), height, Random().Range(-19.0f, 19.0f)};
}

Vector3 AnyDirection() {
    return DirectionOfYaw(Random().Range(0.0f, 360.0f));
}

BoxCollider& AddBox(SceneObject& level, Vector3 center, Vector3 size, float yaw = 0) {
    SceneObject& box = level.AddChild("Box");
    box.SetLocalPose(center, Euler(0, yaw, 0), size);
    return box.AddComponent<BoxCollider>();
}

} // namespace

int main() {
    Engine engine;
    SceneObject& level = CreateObject("Level");
    // A floor 1 m thick with its centre at -0.5 has its top at height 0, where the other boxes
    // stand.
    AddBox(level, {0, -0.5f, 0}, {40, 1, 40});
    for (int index = 0; index < 300; ++index) {
        // Every fifth box is a wall, 60 of the 300, and the walls take turns between yaw 0 and 90:
        // index 0 gets 0, index 5 gets 90. Centres at half the height put walls and small boxes
        // alike on the floor.
        if (index % 5 == 0)
            AddBox(level, AnyPlace(1.5f), {4, 3, 0.3f}, index % 2 == 0 ? 0 : 90);
        else
            AddBox(level, AnyPlace(0.5f), {0.8f, 1, 0.6f}, Random().Range(0.0f, 90.0f));
    }

    Measure("10 m ray", 20000, [] { Raycast(AnyPlace(0.3f), AnyDirection(), 10); });
    Measure("overlap sphere of 4.5 m", 1000, [] { OverlapSphere(AnyPlace(), 4.5f); });

    // The path measurement below looks for the current surface, so the bake has to come first.
    auto& surface = level.AddComponent<NavMeshSurface>();
    Measure("navigation bake", 1, [&] { surface.BuildNavMesh(); });
    NavMeshPath path;
    Measure("path between any two places", 500,
            [&] { NavMeshSurface::Current().CalculatePath(AnyPlace(), AnyPlace(), path); });

    auto& controller = level.AddChild("Player").AddComponent<CharacterController>();
    controller.SetCenter(kUp);
    // A sixtieth of a second at 4 m/s sideways and 1 m/s down. Each move starts where the last one
    // ended.
    Measure("controller move", 2000, [&] { controller.Move((4.0f * AnyDirection() - kUp) / 60.0f); });

    for (int index = 0; index < 40; ++index) {
        BoxCollider& coin = AddBox(level, AnyPlace(0.3f), kOne);
        coin.SetTrigger(true);
        // An empty listener, so that the event has someone to call.
        coin.OnTriggerEnter().Subscribe([] {});
    }
    Measure("physics step with 40 triggers", 500, [&] { engine.Step(kFixedDeltaTime); });

    Use<Audio>().SetDevice(OpenLoopbackDevice());
    auto& music = level.AddComponent<AudioSource>();
    music.SetClip(LoadAsset<AudioClip>("sounds/music/reed_parade.ogg"));
    Measure("starting a minute of music", 5, [&] { music.Play(); });
}
