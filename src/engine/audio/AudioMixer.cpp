/*
 * Holds named groups with a volume in decibels and turns that volume into a gain. A group handle
 * finds its index by name once but reads the decibels afresh on each Gain call, which is how
 * SetFloat reaches sounds that are playing.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"

#include <cmath>

namespace engine {
namespace {

/// From silence, and a little past the loudness that the clips were made at.
constexpr NumberRange kDecibels = NumberRange::AtLeast(-144).UpTo(24);

} // namespace

std::shared_ptr<AudioMixer> AudioMixer::Main() {
    return LoadAsset<AudioMixer>("sounds/mixer");
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    _groups[IndexOf(&Group::parameter, parameter)].decibels = decibels;
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    return _groups[IndexOf(&Group::parameter, parameter)].decibels;
}

void AudioMixer::Describe(Fields& fields) {
    fields.Required("groups", _groups);
}

void AudioMixer::Group::Describe(Fields& fields) {
    fields.Required("name", name);
    fields("parameter", parameter);
    fields("decibels", decibels, kDecibels);
}

// `key` picks the field to compare, the name or the parameter. Where several groups match, the
// first is taken.
std::size_t AudioMixer::IndexOf(std::string Group::* key, std::string_view value) const {
    const auto group = std::ranges::find(_groups, value, key);
    if (group == _groups.end())
        throw Error("The audio mixer has no \"{}\"", value);
    return static_cast<std::size_t>(group - _groups.begin());
}

AudioMixerGroup::AudioMixerGroup(std::string_view name)
    : _mixer(AudioMixer::Main()), _index(_mixer->IndexOf(&AudioMixer::Group::name, name)) {}

AudioMixerGroup AudioMixerGroup::FromData(const DataNode& node) {
    return node.IsNull() ? AudioMixerGroup() : AudioMixerGroup(node.AsString());
}

float AudioMixerGroup::Gain() const {
    const float decibels = _mixer ? _mixer->_groups[_index].decibels : 0;
    // -20 decibels give 0.1 and 0 give 1, as does having no group. From -80 down the gain is
    // exactly 0, not a faint 0.0001.
    return decibels <= AudioMixer::kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

} // namespace engine
