#pragma once

#include "playtest/World.h"

namespace playtest {

/// A way over the navigation mesh.
class Route {
public:
    Route(Vector3 from, Vector3 to);

    /// As near to the place asked for as one can walk; the start if there is no way at all.
    Vector3 End() const { return _corners.back(); }
    float Length() const;
    /// The place that many metres along it.
    Vector3 After(float metres) const;

private:
    Places _corners;
};

/// Runs one frame with the joystick held towards a direction on the floor; with a zero one, the finger is lifted.
void Steer(Session& session, Vector3 direction);

/// Runs one frame steering along the way to a place, or with the finger lifted once there. Answers whether it is.
bool SteerTowards(Session& session, Vector3 place);

/// Steers the player or the hunter to a place and lets go, and returns how many frames that took.
/// Throws if there is no way there, the match ends first, or it takes longer than that.
int Walk(Session& session, Vector3 place, int maxFrames = Session::kPatience);

} // namespace playtest
