/*
 * Turns clips written as data into tracks of keyframes, and works out a track's value at a given
 * time. The written forms exist only while loading: they check the order and range of the keys,
 * then convert Euler angles to quaternions. AddTrack derives the clip's length from the tracks it
 * receives. Sampling finds the two keys around a time and mixes them with Blend, which the
 * animator also uses to fade between clips.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"

#include <algorithm>

namespace engine {
namespace {

/// The numbers that a key of a channel holds after its time: a place in metres, Euler angles, or a scale.
const NumberRange& ValuesOf(EChannel channel) {
    switch (channel) {
    case EChannel::Rotation:
        return limits::kAngle;
    case EChannel::Scale:
        return limits::kScale;
    case EChannel::Position:
        break;
    }
    return limits::kPlace;
}

/// A key as data writes it: [time, x, y, z].
struct WrittenKey {
    float time = 0;
    Vector3 value{};

    static constexpr bool kHoldsNumbers = false; // It bounds its time; its track, which knows the channel, its value.
    static WrittenKey FromData(const DataNode& node) {
        const std::vector<DataNode> numbers = node.Items();
        if (numbers.size() != 4)
            node.Fail("expected [time, x, y, z]");
        return {ReadAs<float>(numbers[0], limits::kSeconds),
                {numbers[1].AsFloat(), numbers[2].AsFloat(), numbers[3].AsFloat()}};
    }
};

/// A track as data writes it. For a rotation, the keys' values are Euler angles.
struct WrittenTrack {
    std::string target;
    EChannel channel = EChannel::Position;
    std::vector<WrittenKey> keys;

    void Describe(Fields& fields) {
        fields("target", target);
        fields.Required("channel", channel);
        fields.Required("keys", keys);
    }

    void Validate() const {
        // AddTrack and Sample read the first or last key without checking, so an empty track must
        // stop here. Equal times pass, which lets a value jump at one moment.
        Require(!keys.empty() && std::ranges::is_sorted(keys, {}, &WrittenKey::time), "keys",
                "at least one, in order of time");
        const NumberRange& values = ValuesOf(channel);
        const auto admits = [&values](const WrittenKey& key) {
            return std::ranges::all_of(std::array{key.value.x, key.value.y, key.value.z},
                                       [&values](float number) { return values.Admits(number); });
        };
        Require(std::ranges::all_of(keys, admits), "keys",
                fmt::format("values that are each {} in a {} track", values.Describe(), EnumName(channel)));
    }

    AnimationTrack ToTrack() const {
        AnimationTrack track{target, channel};
        for (const auto& [time, value] : keys) {
            track.times.push_back(time);
            // Rotations become quaternions once, at load, so sampling never mixes Euler angles.
            // For places and scales the fourth number is only padding.
            track.values.push_back(channel == EChannel::Rotation ? ToKey(Euler(value)) : Vector4(value, 0));
        }
        return track;
    }
};

} // namespace

void AnimationEvent::Describe(Fields& fields) {
    fields.Required("time", time, limits::kSeconds);
    fields.Required("name", name);
    fields("argument", argument);
}

AnimationClip AnimationClip::FromData(const DataNode& node) {
    AnimationClip clip;
    std::vector<WrittenTrack> tracks;
    Fields fields;
    fields.Required("name", clip.name);
    fields("loop", clip.loops);
    fields.Required("tracks", tracks);
    fields("events", clip.events);
    // Fills the variables bound above. The length is not among them: it comes from the tracks
    // added next, and events do not count towards it.
    fields.Read(node);
    for (const WrittenTrack& track : tracks)
        clip.AddTrack(track.ToTrack());
    return clip;
}

void AnimationClip::AddTrack(AnimationTrack track) {
    // Needs a track with at least one key. Tracks that end at 1.5 and 2 seconds give a length of
    // 2.
    length = std::max(length, track.times.back());
    tracks.push_back(std::move(track));
}

Vector4 Blend(EChannel channel, Vector4 from, Vector4 to, float weight) {
    if (channel != EChannel::Rotation)
        return Lerp(from, to, weight);
    // A quaternion and its negative are the same rotation, so a negative dot product means the
    // other sign is nearer. From (0, 0, 0, 1) to (0, 0, 0, -1), the target is flipped and nothing
    // turns; unflipped, the halfway point would be zero, which can't be normalized. Mixing along a
    // straight line shortens the result, hence the normalizing.
    return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, weight));
}

Vector4 AnimationTrack::Sample(float time) const {
    // The index of the first key later than the time. With keys at 0, 1 and 3, a time of 1.5 gives
    // 2, and the weight below is (1.5 - 1) / (3 - 1) = 0.25. The key before is never later than
    // the time and the next one always is, so the division is never by zero, even where keys share
    // a time.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    if (next == 0)
        return values.front();
    if (next == times.size())
        return values.back();
    const float weight = (time - times[next - 1]) / (times[next] - times[next - 1]);
    return Blend(channel, values[next - 1], values[next], weight);
}

} // namespace engine
