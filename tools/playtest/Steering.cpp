#include "playtest/Steering.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerArea.h"
#include "engine/window/Screen.h"

namespace playtest {
namespace {

// Metres.
constexpr float kArrived = 0.15f, kLookAhead = 0.35f, kNearEnough = 1;

/// Low on the screen, where a thumb would be, and above the banner.
Vector2 ThumbPosition() {
    return Use<Screen>().Size() * Vector2{0.5f, 0.3f};
}

bool IsMatchOn(const World& world) {
    return world.State() > EGameState::Menu && world.State() < EGameState::Win && world.Steered();
}

} // namespace

Route::Route(Vector3 from, Vector3 to) : _corners{Flat(from)} {
    NavMeshPath path;
    NavMeshSurface::Current().CalculatePath(from, to, path);
    std::ranges::transform(path.corners, std::back_inserter(_corners), Flat);
}

float Route::Length() const {
    float length = 0;
    for (std::size_t corner = 1; corner < _corners.size(); ++corner)
        length += Distance(_corners[corner - 1], _corners[corner]);
    return length;
}

Vector3 Route::After(float metres) const {
    for (std::size_t corner = 1; corner < _corners.size(); ++corner) {
        const float leg = Distance(_corners[corner - 1], _corners[corner]);
        if (leg > metres)
            return MoveTowards(_corners[corner - 1], _corners[corner], metres);
        metres -= leg;
    }
    return End();
}

void Steer(Session& session, Vector3 direction) {
    const Vector2 thumb = ThumbPosition();
    // A finger that came down on a bubble or a button would be a tap on it. One that came down while the joystick was
    // fading in would be picked up at its first move, and so centre the stick in the wrong place.
    const auto* joystick = dynamic_cast<const PointerArea*>(Use<Widgets>().ControlAt(thumb));
    if (Normalized(direction) == kZero || !joystick || !joystick->IsUsable()) {
        session.Up();
    } else if (!session.IsDown()) {
        session.Down(thumb);
    } else {
        const Vector3 onScreen = DirectionOfYaw(Yaw(direction) - Yaw(Camera::Main()->Owner().Forward()));
        session.Move(thumb + Vector2(onScreen.x, onScreen.z) * Use<Screen>().Size().x / 8.0f);
    }
}

bool SteerTowards(Session& session, Vector3 place) {
    const Vector3 position = Flat(World(session).Steered()->Position());
    const Route route(position, place);
    const bool arrived = route.Length() < kArrived;
    Steer(session, arrived ? kZero : route.After(kLookAhead) - position);
    return arrived;
}

int Walk(Session& session, Vector3 place, int maxFrames) {
    const World world(session);
    for (int frames = 1; frames <= maxFrames; ++frames) {
        const bool isOn = IsMatchOn(world);
        if (!isOn || Distance(Route(world.Steered()->Position(), place).End(), Flat(place)) > kNearEnough) {
            session.Up();
            throw isOn ? Error("There is no way to {:.1f}, {:.1f}", place.x, place.z)
                       : Error("No match is on: the state is {}", EnumName(world.State()));
        }
        if (SteerTowards(session, place))
            return frames;
    }
    session.Up();
    throw Error("Did not get to {:.1f}, {:.1f} in {} frames", place.x, place.z, maxFrames);
}

} // namespace playtest
