#include "engine/animation/AnimationClip.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"

#include <algorithm>

namespace engine {
namespace {

/// A track as data writes it: each key is a time and three numbers, which for a rotation are Euler angles.
struct WrittenTrack {
    std::string target;
    EChannel channel = EChannel::Position;
    std::vector<Vector4> keys;

    void Describe(Fields& fields) {
        fields("target", target);
        fields.Required("channel", channel);
        fields.Required("keys", keys, limits::kPlace);
    }

    void Validate() const {
        Require(!keys.empty() && std::ranges::is_sorted(keys, {}, [](Vector4 key) { return key[0]; }), "keys",
                "at least one, in order of time");
    }

    AnimationTrack ToTrack() const {
        AnimationTrack track{target, channel};
        for (const Vector4& key : keys) {
            const Vector3 value(key[1], key[2], key[3]);
            track.times.push_back(key[0]);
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
    fields.Read(node);
    for (const WrittenTrack& track : tracks)
        clip.AddTrack(track.ToTrack());
    return clip;
}

void AnimationClip::AddTrack(AnimationTrack track) {
    length = std::max(length, track.times.back());
    tracks.push_back(std::move(track));
}

Vector4 Blend(EChannel channel, Vector4 from, Vector4 to, float weight) {
    if (channel != EChannel::Rotation)
        return Lerp(from, to, weight);
    return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, weight));
}

Vector4 AnimationTrack::Sample(float time) const {
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    if (next == 0)
        return values.front();
    if (next == times.size())
        return values.back();
    const float weight = (time - times[next - 1]) / (times[next] - times[next - 1]);
    return Blend(channel, values[next - 1], values[next], weight);
}

} // namespace engine
