/*
 * Plays shipped sounds through an AudioSource and measures what comes out of the mixer. A loopback
 * device stands in for the speakers: Listen renders one sixtieth of a second from it for each step
 * of the engine, which keeps sound and loop in time. Other tests decode clips directly, to compare
 * them with the mix or to check the files themselves.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

#include <numeric>

namespace engine {
namespace {

constexpr std::string_view kPips = "sounds/effects/blink.ogg"; // 1175 Hz.
constexpr std::string_view kTune = "sounds/music/reed_parade.ogg";

// The larger swing to either side of zero, so -0.8 and 0.5 give 0.8. The list must not be empty.
float Peak(const std::vector<float>& samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

std::vector<float> Decode(const AudioClip& clip) {
    std::vector<float> samples;
    std::vector<std::int16_t> buffer(1 << 16);
    AudioClipReader reader(clip);
    // An empty piece marks the end. Each one is converted before the next read reuses the buffer.
    // Dividing by 32768 brings samples into -1 up to just under 1, with the channels still
    // interleaved.
    for (auto piece = reader.Read(buffer); !piece.empty(); piece = reader.Read(buffer))
        std::ranges::transform(piece, std::back_inserter(samples),
                               [](std::int16_t sample) { return sample / 32768.0f; });
    return samples;
}

class AudioTest : public tests::EngineTest {
protected:
    AudioTest() { source.SetOutputAudioMixerGroup(AudioMixerGroup("Sounds")); }

    void PlugInLoopback() {
        auto device = OpenLoopbackDevice();
        // Fetched before the move, since Audio owns the device afterwards. The pointer is good for
        // as long as Audio keeps that device.
        loopback = device.get();
        Use<Audio>().SetDevice(std::move(device));
    }

    /// The left channel of the mix during that many frames.
    std::vector<float> Listen(int frames) {
        // Room for a sixtieth of a second of both channels, with the left one at the even places.
        std::vector<float> left, stereo(2 * LoopbackDevice::kSampleRate / 60);
        for (int frame = 0; frame < frames; ++frame) {
            loopback->Render(stereo);
            for (std::size_t index = 0; index < stereo.size(); index += 2)
                left.push_back(stereo[index]);
            Step();
        }
        return left;
    }

    AudioSource& source = CreateObject("Speaker").AddComponent<AudioSource>();
    std::shared_ptr<const AudioClip> pips = LoadAsset<AudioClip>(kPips);
    // Null until PlugInLoopback, which has to come before Listen.
    LoopbackDevice* loopback = nullptr;
};

TEST_F(AudioTest, TheMixFollowsTheGroupTheVolumeAndOverlappingShots) {
    PlugInLoopback();
    // The clip must be over within the 40 frames, or its rest would add to the next measurement.
    const auto peakOf = [&](int shots) {
        for (int shot = 0; shot < shots; ++shot)
            source.PlayOneShot(pips);
        return Peak(Listen(40));
    };
    const float full = peakOf(1);
    ASSERT_GT(full, 0.05f);
    // Shots started together line up sample for sample, so their peaks add.
    EXPECT_NEAR(peakOf(2) / full, 2, 0.05f);
    AudioMixer::Main()->SetFloat("MusicVolume", -80);
    source.SetVolume(0.5f);
    EXPECT_NEAR(peakOf(1) / full, 0.5f, 0.02f);
    AudioMixer::Main()->SetFloat("SoundsVolume", -20);
    // -20 dB is a tenth, and with the source at half volume that leaves 0.1 * 0.5 = 0.05 of the
    // full peak.
    EXPECT_NEAR(peakOf(1) / full, 0.05f, 0.005f);
    AudioMixer::Main()->SetFloat("SoundsVolume", -80);
    // Exactly 0: the lowest setting is silence, not the faint remainder that -80 dB would leave.
    EXPECT_EQ(peakOf(1), 0);
    EXPECT_THROW(AudioMixer::Main()->SetFloat("Sounds", 0), Error);
}

TEST_F(AudioTest, PitchChangesTheTone) {
    PlugInLoopback();
    source.SetClip(pips);
    for (const float pitch : {1.0f, 1.5f}) {
        source.SetPitch(pitch);
        source.Play();
        Listen(1);
        const std::vector<float> heard = Listen(3);
        int rises = 0;
        // Counts upward crossings, one for each wave, at slightly below zero so that silence
        // counts none. Three frames are a twentieth of a second, hence the 20: 59 rises make 1180
        // Hz.
        for (std::size_t index = 1; index < heard.size(); ++index)
            rises += heard[index - 1] < -0.005f && heard[index] >= -0.005f;
        EXPECT_NEAR(rises * 20, 1175 * pitch, 80);
    }
}

TEST_F(AudioTest, MusicStreamsWithoutAGapAndWaitsWhileTheLoopRests) {
    PlugInLoopback();
    source.SetClip(LoadAsset<AudioClip>(kTune));
    source.Play();
    std::vector<float> heard = Listen(120);

    const Subscription rest = GetEngine().Rest();
    Step();
    // Lets the rest take effect and is not kept. Any music played here would be missing from what
    // was heard, and the comparison below would fail.
    Listen(1);
    EXPECT_EQ(Peak(Listen(60)), 0);
    rest.Dispose();
    Step();
    std::ranges::copy(Listen(60), std::back_inserter(heard));

    const std::vector<float> tune = Decode(*source.Clip());
    double error = 0, energy = 0;
    for (std::size_t index = 0; index < heard.size(); ++index) {
        // The tune is interleaved, so its left channel is at every second place. One gap or lost
        // piece shifts all that follows and drives the error up.
        error += std::pow(heard[index] - tune[2 * index], 2);
        energy += std::pow(tune[2 * index], 2);
    }
    EXPECT_LT(error / energy, 0.01);

    source.Owner().Destroy();
    Listen(2);
    EXPECT_EQ(Peak(Listen(5)), 0);
}

TEST_F(AudioTest, AClipLastsAsLongWithoutADeviceAsWithOne) {
    // Stopped game time must not hold up a sound, with or without a device.
    SetTimeScale(0);
    source.SetPitch(0.5f);
    // Without a device first, as the test has no step that unplugs one.
    for (const bool withDevice : {false, true}) {
        if (withDevice)
            PlugInLoopback();
        source.PlayOneShot(pips);
        int frames = 0;
        for (; source.IsPlaying() && frames < 600; ++frames)
            withDevice ? static_cast<void>(Listen(1)) : Step();
        // Half the pitch takes twice the time, at 60 frames a second.
        EXPECT_NEAR(frames, 2 * 60 * pips->Length(), 1.5f);
    }
}

TEST_F(AudioTest, ADamagedFileIsAnErrorThatNamesIt) {
    const std::string whole = Use<Assets>().ReadFile(kPips);
    std::string flipped = whole;
    // One changed bit leaves the length as it was, so it takes the checksum of the Ogg page to
    // notice it.
    flipped[200] ^= 1;
    for (const std::string& bytes :
         {std::string(), std::string("RIFF"), whole.substr(0, 30), whole.substr(0, whole.size() - 1), flipped}) {
        WriteAsset("bad.ogg", bytes);
        EXPECT_THAT(tests::ErrorOf([] { LoadAsset<AudioClip>("bad.ogg"); }), testing::HasSubstr("bad.ogg"))
            << bytes.size();
    }
}

TEST_F(AudioTest, EveryShippedSoundIsAudibleUnclippedAndFreeOfClicks) {
    std::vector<std::string> paths = Use<Assets>().List("sounds");
    std::erase_if(paths, [](const std::string& path) { return !path.ends_with(".ogg"); });
    // An empty list would pass the loop without checking a sound.
    ASSERT_GE(paths.size(), 13);
    for (const std::string& path : paths) {
        const std::vector<float> samples = Decode(*LoadAsset<AudioClip>(path));
        const double power = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size();
        // Power is already a square and takes a factor of 10, where the peak below is an amplitude
        // and takes 20. A peak of -1 dB is about 0.89.
        EXPECT_GT(10 * std::log10(power), -35) << path;
        EXPECT_LT(20 * std::log10(Peak(samples)), -1) << path;
        // With both ends at rest, a tune can follow itself or any other.
        EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), 0.01f) << path;
    }
}

} // namespace
} // namespace engine
