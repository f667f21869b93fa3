#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct stb_vorbis;

namespace engine {

/// A mono or stereo Ogg Vorbis sound. A short one is decoded when loaded, a long one piece by piece as it plays.
class AudioClip {
public:
    /// Throws, naming the clip, when the bytes are not a whole Ogg Vorbis file.
    AudioClip(std::string name, std::string encoded);
    /// For LoadAsset. The path includes ".ogg".
    static std::shared_ptr<AudioClip> Load(std::string_view path);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }

    /// Seconds, at pitch 1.
    float Length() const { return static_cast<float>(_frames) / static_cast<float>(_sampleRate); }

private:
    friend class AudioClipReader;

    std::string _name;
    std::string _encoded;
    std::vector<std::int16_t> _decoded;
    std::size_t _frames = 0;
    int _channels = 0;
    int _sampleRate = 0;
};

/// Reads a clip's interleaved samples from its start. The clip must outlive it.
class AudioClipReader {
public:
    explicit AudioClipReader(const AudioClip& clip);

    /// Fills as much of `buffer` as the clip has left and returns that part.
    std::span<std::int16_t> Read(std::span<std::int16_t> buffer);

private:
    friend class AudioClip;

    const AudioClip& _clip;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _decoder;
    std::size_t _position = 0;
};

} // namespace engine
