#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {

class DataNode;
class Fields;

/// A call that a clip makes as it passes a moment.
struct AnimationEvent {
    float time = 0; ///< Seconds into the clip.
    std::string name;
    std::string argument;

    void Describe(Fields& fields);
};

enum class EChannel { Position, Rotation, Scale };

/// The keyframes of one part of one object's local transform, joined by straight lines.
struct AnimationTrack {
    std::string target; ///< The name of the object.
    EChannel channel = EChannel::Position;
    std::vector<float> times; ///< Rising, and at least one.
    std::vector<Vector4> values; ///< One for each time; a rotation is a quaternion's x, y, z and w.

    /// Holds the first and last values beyond the ends.
    Vector4 Sample(float time) const;
};

inline Vector4 ToKey(const Quaternion& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
inline Quaternion ToRotation(Vector4 key) {
    return {key.w, key.x, key.y, key.z};
}

/// Mixes two values of a channel; rotations go the short way.
Vector4 Blend(EChannel channel, Vector4 from, Vector4 to, float weight);

/// A movement of named objects. It plays on any tree that has objects of those names.
struct AnimationClip {
    std::string name;
    float length = 0; ///< Seconds.
    bool loops = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    static constexpr bool kHoldsNumbers = false; // Its fields declare their own.
    static AnimationClip FromData(const DataNode& node);
    /// Lengthens the clip to hold it.
    void AddTrack(AnimationTrack track);
};

} // namespace engine
