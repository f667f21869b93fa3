/*
 * Plays clips through OpenAL, or only counts down their time when there is no output. A device
 * hands out voices; Output, shared by the speakers and the loopback device, makes streamed ones on
 * its own context. The owner of a voice must keep calling Update, which refills the buffers as
 * well as setting gain and pitch: without it a streamed sound runs dry and a silent one never
 * ends.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>

namespace engine {

namespace {

class SilentVoice final : public Voice {
public:
    explicit SilentVoice(float length) : _secondsLeft(length) {}

    bool Update(float /*gain*/, float pitch, float seconds) override {
        // A 3 second clip at pitch 2 has 1 second left after 1 second. Without updates the
        // countdown stands still, so Pause needs no code here.
        _secondsLeft -= seconds * pitch;
        return _secondsLeft > 0;
    }

private:
    float _secondsLeft;
};

class SilentDevice final : public AudioDevice {
public:
    std::unique_ptr<Voice> Play(std::shared_ptr<const AudioClip> clip) override {
        return std::make_unique<SilentVoice>(clip->Length());
    }
};

/// Streams a clip through a ring of buffers, which holds three quarters of a second of stereo: enough to play on
/// through a level load, and small enough to fill without a hitch.
class StreamedVoice final : public Voice {
public:
    StreamedVoice(ALuint source, std::shared_ptr<const AudioClip> clip)
        : _clip(std::move(clip)), _reader(*_clip), _source(source) {
        alGenBuffers(kBuffers, _buffers.data());
    }

    ~StreamedVoice() override {
        // The source goes first: OpenAL does not delete buffers that are still queued on one.
        alDeleteSources(1, &_source);
        alDeleteBuffers(kBuffers, _buffers.data());
    }

    bool Update(float gain, float pitch, float /*seconds*/) override {
        alSourcef(_source, AL_GAIN, gain);
        alSourcef(_source, AL_PITCH, pitch);

        // Read first: a source that stops after this is restarted by the next update, with nothing played twice.
        const bool isPlaying = Read(AL_SOURCE_STATE) == AL_PLAYING;
        std::array<ALuint, kBuffers> played{};
        // Takes the finished buffers off the queue so that they can be filled again. No more than
        // kBuffers are queued at a time, so `played` has room.
        alSourceUnqueueBuffers(_source, Read(AL_BUFFERS_PROCESSED), played.data());
        int queued = Read(AL_BUFFERS_QUEUED);
        while (queued < kBuffers && QueueNextPiece()) {
            ++queued;
        }
        // Covers the first start, going on after Pause, and a source that ran dry before new
        // pieces came.
        if (!isPlaying && queued > 0) {
            alSourcePlay(_source);
        }
        // Nothing queued means that the clip is read to its end and its last buffer has been
        // played.
        return queued > 0;
    }

    void Pause() override { alSourcePause(_source); }

private:
    static constexpr int kBuffers = 8;
    static constexpr std::size_t kSamplesPerBuffer = 8192;

    ALint Read(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    bool QueueNextPiece() {
        std::array<std::int16_t, kSamplesPerBuffer> room;
        const auto samples = _reader.Read(room);
        if (samples.empty()) {
            return false;
        }
        // Buffers leave the queue in the order they joined it, so the next in the ring is free
        // whenever fewer than kBuffers are queued. After pieces 0 to 7, piece 8 goes into buffer 0
        // again.
        const ALuint buffer = _buffers[_piecesQueued++ % kBuffers];
        // OpenAL copies the samples, so `room` may go afterwards.
        alBufferData(buffer, _clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), _clip->SampleRate());
        alSourceQueueBuffers(_source, 1, &buffer);
        return true;
    }

    // Declared before the reader, which refers to the clip and so must be built after it and
    // destroyed before it.
    std::shared_ptr<const AudioClip> _clip;
    AudioClipReader _reader;
    ALuint _source;
    std::array<ALuint, kBuffers> _buffers{};
    std::size_t _piecesQueued = 0;
};

/// An OpenAL device with its context made current. It tests false when either could not be had.
class Output {
public:
    Output(ALCdevice* device, const ALCint* attributes)
        : _device(device), _context(device ? alcCreateContext(device, attributes) : nullptr) {
        alcMakeContextCurrent(_context);
    }

    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    ~Output() {
        if (_context) {
            // A context should not be current when destroyed, and a device closes only once its
            // contexts are gone.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(_context);
        }
        if (_device) {
            alcCloseDevice(_device);
        }
    }

    explicit operator bool() const { return _context != nullptr; }
    ALCdevice* Device() const { return _device; }

    std::unique_ptr<Voice> Play(std::shared_ptr<const AudioClip> clip) const {
        // Starts as true, so a query that writes nothing counts as connected. Once the output is
        // lost, new sounds still last their time, in silence.
        ALCint isConnected = ALC_TRUE;
        alcGetIntegerv(_device, ALC_CONNECTED, 1, &isConnected);
        if (isConnected == ALC_FALSE) {
            return std::make_unique<SilentVoice>(clip->Length());
        }
        ALuint source = 0;
        alGenSources(1, &source);
        // The name stays 0 when OpenAL has no source to spare.
        return source != 0 ? std::make_unique<StreamedVoice>(source, std::move(clip)) : nullptr;
    }

private:
    ALCdevice* _device;
    ALCcontext* _context;
};

struct Speakers final : AudioDevice {
    std::unique_ptr<Voice> Play(std::shared_ptr<const AudioClip> clip) override { return output.Play(std::move(clip)); }

    Output output{alcOpenDevice(nullptr), nullptr};
};

struct Loopback final : LoopbackDevice {
    static constexpr std::array<ALCint, 7> kFormat{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};

    std::unique_ptr<Voice> Play(std::shared_ptr<const AudioClip> clip) override { return output.Play(std::move(clip)); }

    void Render(std::span<float> samples) override {
        // OpenAL counts stereo frames here: 88200 floats are 44100 frames, one second.
        alcRenderSamplesSOFT(output.Device(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    }

    Output output{alcLoopbackOpenDeviceSOFT(nullptr), kFormat.data()};
};

} // namespace

std::unique_ptr<AudioDevice> OpenSilentDevice() {
    return std::make_unique<SilentDevice>();
}

std::unique_ptr<AudioDevice> OpenSpeakers() {
    if (auto speakers = std::make_unique<Speakers>(); speakers->output) {
        return speakers;
    }
    LogInfo("No sound device was found; playing silently");
    return OpenSilentDevice();
}

std::unique_ptr<LoopbackDevice> OpenLoopbackDevice() {
    auto loopback = std::make_unique<Loopback>();
    if (!loopback->output) {
        throw Error("OpenAL offers no loopback device");
    }
    return loopback;
}

} // namespace engine
