#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataNode;
class Fields;

/// The groups that sound passes through, each with a volume that is exposed under a name.
class AudioMixer {
public:
    static constexpr float kSilentDecibels = -80;

    /// The game's mixer, sounds/mixer.json: the same object that a field naming that file gets.
    static std::shared_ptr<AudioMixer> Main();

    /// Both throw if no group exposes that parameter. The change reaches sounds that are already playing.
    void SetFloat(std::string_view parameter, float decibels);
    float GetFloat(std::string_view parameter) const;

    void Describe(Fields& fields);

private:
    friend class AudioMixerGroup;

    struct Group {
        std::string name;
        std::string parameter;
        float decibels = 0;

        void Describe(Fields& fields);
    };

    std::size_t IndexOf(std::string Group::* key, std::string_view value) const;

    std::vector<Group> _groups;
};

/// One group of the main mixer, or none. In data, its name.
class AudioMixerGroup {
public:
    AudioMixerGroup() = default;
    /// Throws for an unknown name.
    explicit AudioMixerGroup(std::string_view name);
    static constexpr bool kHoldsNumbers = false;
    static AudioMixerGroup FromData(const DataNode& node);

    explicit operator bool() const { return _mixer != nullptr; }
    /// The factor on the samples; 1 for no group.
    float Gain() const;

private:
    std::shared_ptr<AudioMixer> _mixer;
    std::size_t _index = 0;
};

} // namespace engine
