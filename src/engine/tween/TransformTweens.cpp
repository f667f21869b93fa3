#include "engine/tween/TransformTweens.h"

#include "engine/core/Random.h"

#include <cmath>

namespace engine::tween {
namespace {

constexpr void (SceneObject::*kSetLocalScale)(Vector3) = &SceneObject::SetLocalScale;

/// Sets a property to `shape(its value at the start, progress)`.
template <class Get, class Set, class Shape>
Tween Reshape(SceneObject& object, Get get, Set set, float seconds, Shape shape) {
    const auto begin = [&object, get, set, shape] {
        return
            [&object, set, shape, start = (object.*get)()](float progress) { (object.*set)(shape(start, progress)); };
    };
    return Custom(seconds, begin).SetTarget(object);
}

template <class Get, class Set>
Tween MoveAlong(SceneObject& object, Get get, Set set, EAxis axis, float coordinate, float seconds) {
    const int index = static_cast<int>(axis);
    const auto setCoordinate = [=](SceneObject& moved, float value) {
        Vector3 position = (moved.*get)();
        position[index] = value;
        (moved.*set)(position);
    };
    return To(object, [=](SceneObject& moved) { return (moved.*get)()[index]; }, setCoordinate, coordinate, seconds);
}

/// The offsets that a shake passes through, from zero to zero.
class Wobble {
public:
    Wobble(Shake shake, float seconds) {
        RandomGenerator random(
            static_cast<std::uint64_t>(FrameCount())); // A mere look must not change the game's luck.
        const auto anyDirection = [&] {
            return Euler(random.Range(-60.0f, 60.0f), random.Range(0.0f, 360.0f), 0) * kForward;
        };
        const int swings = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * seconds));
        Vector3 direction = anyDirection();
        for (int swing = 0; swing < swings; ++swing) {
            const float left = shake.fadeOut ? 1 - static_cast<float>(swing) / static_cast<float>(swings) : 1;
            _offsets.push_back(direction * shake.strength * left);
            direction = AngleAxis(random.Range(-shake.randomness, shake.randomness), anyDirection()) * -direction;
        }
        _offsets.push_back(kZero);
    }

    Vector3 At(float progress) const {
        const float position = Clamp01(progress) * static_cast<float>(_offsets.size() - 1);
        const std::size_t swing = std::min(static_cast<std::size_t>(position), _offsets.size() - 2);
        return Lerp(_offsets[swing], _offsets[swing + 1], Ease(EEase::InOutSine, position - static_cast<float>(swing)));
    }

private:
    std::vector<Vector3> _offsets{kZero};
};

template <class Get, class Set>
Tween ShakeVector(SceneObject& object, Get get, Set set, Shake shake, float seconds) {
    const auto shaken = [wobble = Wobble(shake, seconds)](Vector3 start, float progress) {
        return start + wobble.At(progress);
    };
    return Reshape(object, get, set, seconds, shaken).SetEase(EEase::Linear);
}

} // namespace

Tween Move(SceneObject& object, Vector3 position, float seconds) {
    return To(object, &SceneObject::Position, &SceneObject::SetPosition, position, seconds);
}

Tween LocalMove(SceneObject& object, Vector3 localPosition, float seconds) {
    return To(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, localPosition, seconds);
}

Tween Move(SceneObject& object, EAxis axis, float coordinate, float seconds) {
    return MoveAlong(object, &SceneObject::Position, &SceneObject::SetPosition, axis, coordinate, seconds);
}

Tween LocalMove(SceneObject& object, EAxis axis, float coordinate, float seconds) {
    return MoveAlong(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis, coordinate, seconds);
}

Tween Jump(SceneObject& object, Vector3 position, float height, int jumps, float seconds) {
    const auto arc = [=](Vector3 start, float progress) {
        const float hop = glm::fract(progress * static_cast<float>(jumps));
        return Lerp(start, position, progress) + kUp * (4 * height * hop * (1 - hop));
    };
    return Reshape(object, &SceneObject::Position, &SceneObject::SetPosition, seconds, arc).SetEase(EEase::Linear);
}

Tween Scale(SceneObject& object, Vector3 localScale, float seconds) {
    return To(object, &SceneObject::LocalScale, kSetLocalScale, localScale, seconds);
}

Tween Scale(SceneObject& object, float uniformScale, float seconds) {
    return Scale(object, Vector3(uniformScale), seconds);
}

Tween Rotate(SceneObject& object, Vector3 angles, float seconds) {
    return To(object, &SceneObject::Rotation, &SceneObject::SetRotation, Euler(angles), seconds);
}

Tween LocalRotate(SceneObject& object, Vector3 angles, float seconds) {
    return To(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, Euler(angles), seconds);
}

Tween RotateBy(SceneObject& object, Vector3 angles, float seconds) {
    const auto turned = [angles](const Quaternion& start, float progress) { return start * Euler(angles * progress); };
    return Reshape(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, seconds, turned);
}

Tween ShakePosition(SceneObject& object, Shake shake, float seconds) {
    return ShakeVector(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, shake, seconds);
}

Tween ShakeRotation(SceneObject& object, Shake shake, float seconds) {
    const auto shaken = [wobble = Wobble(shake, seconds)](const Quaternion& start, float progress) {
        return start * Euler(wobble.At(progress));
    };
    return Reshape(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, seconds, shaken)
        .SetEase(EEase::Linear);
}

Tween ShakeScale(SceneObject& object, Shake shake, float seconds) {
    return ShakeVector(object, &SceneObject::LocalScale, kSetLocalScale, shake, seconds);
}

Tween PunchScale(SceneObject& object, float share, float seconds) {
    const auto sprung = [share](Vector3 start, float progress) {
        constexpr float kSwings = 3;
        constexpr float kFirstPeak = 0.71f; // Of the fading sine below.
        return start * (1 + share / kFirstPeak * std::sin(kSwings * kPi * progress) * (1 - progress) * (1 - progress));
    };
    return Reshape(object, &SceneObject::LocalScale, kSetLocalScale, seconds, sprung).SetEase(EEase::Linear);
}

} // namespace engine::tween
