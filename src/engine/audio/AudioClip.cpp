/*
 * Checks an Ogg Vorbis file, reads its format and hands out its samples. The AudioClip constructor
 * walks the Ogg pages, then opens a reader on itself to learn channels, rate and length, and
 * decodes a short clip whole. A later AudioClipReader copies from those samples if there are some,
 * or else runs a decoder of its own over the encoded bytes.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {

namespace {

constexpr float kLongestDecodedClip = 5; // Seconds.

// Ogg's CRC-32, a byte at a time: highest bit first, starting from 0 and with no final inversion.
// The four bytes at `storedAt` count as zero, because the sum was made before it was written
// there.
std::uint32_t PageChecksum(std::string_view page, std::size_t storedAt) {
    static constexpr auto kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
            table[byte] = byte << 24;
            for (int bit = 0; bit < 8; ++bit) {
                table[byte] = (table[byte] << 1) ^ ((table[byte] >> 31) * 0x04C11DB7);
            }
        }
        return table;
    }();
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < page.size(); ++at) {
        const bool isStoredSum = at >= storedAt && at < storedAt + sizeof sum;
        sum = (sum << 8) ^ kTable[(sum >> 24) ^ (isStoredSum ? 0 : static_cast<std::uint8_t>(page[at]))];
    }
    return sum;
}

/// The decoder would play a cut-off or damaged file as far as it goes, so the Ogg pages are checked first.
bool IsWholeOggStream(std::string_view bytes) {
    constexpr std::size_t kFlagsAt = 5;
    constexpr std::size_t kChecksumAt = 22;
    constexpr std::size_t kHeaderSize = 27; // Its last byte counts the segment sizes that follow.
    constexpr std::uint32_t kLastPageFlag = 4;
    const auto byte = [&](std::size_t at) -> std::uint32_t { return static_cast<std::uint8_t>(bytes[at]); };

    while (bytes.size() >= kHeaderSize && bytes.starts_with("OggS")) {
        // A page is its header, a table of segment sizes and the segments. With two segments of
        // 255 and 10 bytes it takes 27 + 2 + 265 = 294.
        std::size_t size = kHeaderSize + byte(kHeaderSize - 1);
        for (const char segment : bytes.substr(kHeaderSize, size - kHeaderSize)) {
            size += static_cast<std::uint8_t>(segment);
        }
        const std::uint32_t stored =
            byte(kChecksumAt) | byte(kChecksumAt + 1) << 8 | byte(kChecksumAt + 2) << 16 | byte(kChecksumAt + 3) << 24;
        // The size is tested first, so the checksum runs over a whole page.
        if (size > bytes.size() || PageChecksum(bytes.substr(0, size), kChecksumAt) != stored) {
            return false;
        }
        if ((byte(kFlagsAt) & kLastPageFlag) != 0) {
            return true;
        }
        bytes.remove_prefix(size);
    }
    // The bytes ran out, or something other than a page came, before a page marked as the last.
    return false;
}

} // namespace

AudioClip::AudioClip(std::string name, std::string encoded) : _name(std::move(name)), _encoded(std::move(encoded)) {
    if (!IsWholeOggStream(_encoded)) {
        throw DataError("{}: not an Ogg file, or cut off or damaged", _name);
    }
    // Nothing is decoded yet, so this reader gets a decoder. Its Read uses _channels, which must
    // be set before the samples are read.
    AudioClipReader reader(*this);
    const stb_vorbis_info info = stb_vorbis_get_info(reader._decoder.get());
    _channels = info.channels;
    _sampleRate = static_cast<int>(info.sample_rate);
    _frames = stb_vorbis_stream_length_in_samples(reader._decoder.get());
    if (_channels > 2 || _frames == 0) {
        throw DataError("{}: expected mono or stereo sound that is not empty", _name);
    }
    if (Length() <= kLongestDecodedClip) {
        std::vector<std::int16_t> samples(_frames * static_cast<std::size_t>(_channels));
        // Cuts the room down to what the decoder really gave, should that be less than the stated
        // length.
        samples.resize(reader.Read(samples).size());
        _decoded = std::move(samples);
    }
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    return std::make_shared<AudioClip>(std::string(path), Use<Assets>().ReadFile(path));
}

AudioClipReader::AudioClipReader(const AudioClip& clip) : _clip(clip), _decoder(nullptr, stb_vorbis_close) {
    if (clip._decoded.empty()) {
        _decoder.reset(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(clip._encoded.data()),
                                              static_cast<int>(clip._encoded.size()), nullptr, nullptr));
        if (!_decoder) {
            throw DataError("{}: holds no Vorbis sound", clip._name);
        }
    }
}

std::span<std::int16_t> AudioClipReader::Read(std::span<std::int16_t> buffer) {
    if (_decoder) {
        const int frames = stb_vorbis_get_samples_short_interleaved(_decoder.get(), _clip._channels, buffer.data(),
                                                                    static_cast<int>(buffer.size()));
        // The decoder counts frames: 4096 of them in stereo are 8192 samples.
        return buffer.first(static_cast<std::size_t>(frames) * static_cast<std::size_t>(_clip._channels));
    }
    const auto rest = std::span(_clip._decoded).subspan(_position);
    buffer = buffer.first(std::min(buffer.size(), rest.size()));
    std::ranges::copy(rest.first(buffer.size()), buffer.begin());
    // Counts samples, not frames. At the end nothing is left, and the caller gets an empty span.
    _position += buffer.size();
    return buffer;
}

} // namespace engine
