#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

// Tweens of a scene object's transform. Each has that object as its target and starts from wherever it then is.
namespace engine {

enum class EAxis { X, Y, Z };

/// A random wobble that ends where it began.
struct Shake {
    float strength = 1; ///< The first swing: metres, degrees or scale.
    int vibrato = 10; ///< Swings a second; there are at least two.
    float randomness = 90; ///< Degrees by which a swing may stray from straight back.
    bool fadeOut = true;
};

namespace tween {

Tween Move(SceneObject& object, Vector3 position, float seconds);
Tween LocalMove(SceneObject& object, Vector3 localPosition, float seconds);
/// Changes one coordinate and leaves the others to whoever else moves the object.
Tween Move(SceneObject& object, EAxis axis, float coordinate, float seconds);
Tween LocalMove(SceneObject& object, EAxis axis, float coordinate, float seconds);
/// Hops to a world position in arcs that rise `height` above the straight line. Linear unless set.
Tween Jump(SceneObject& object, Vector3 position, float height, int jumps, float seconds);

Tween Scale(SceneObject& object, Vector3 localScale, float seconds);
Tween Scale(SceneObject& object, float uniformScale, float seconds);

/// To these Euler angles, the shortest way.
Tween Rotate(SceneObject& object, Vector3 angles, float seconds);
Tween LocalRotate(SceneObject& object, Vector3 angles, float seconds);
/// Adds a turn about the object's own axes, all the way: 360 is a full spin.
Tween RotateBy(SceneObject& object, Vector3 angles, float seconds);

Tween ShakePosition(SceneObject& object, Shake shake, float seconds);
Tween ShakeRotation(SceneObject& object, Shake shake, float seconds);
Tween ShakeScale(SceneObject& object, Shake shake, float seconds);
/// Swells by about that share of its size and springs back.
Tween PunchScale(SceneObject& object, float share, float seconds);

} // namespace tween
} // namespace engine
