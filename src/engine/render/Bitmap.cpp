/*
 * Decodes PNG and JPG data through stb into bytes, halves images for mipmaps and encodes them
 * again. Decode reads the size from the header and checks it before it unpacks any pixels. Inspect
 * only walks the checksums of a whole PNG, and falls back on Decode for other input. Failures to
 * read, decode, encode or write are thrown as an Error.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/Error.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The stb writers may deliver their output in several pieces, so each call adds to the end.
void AppendBytes(void* destination, void* data, int size) {
    auto& bytes = *static_cast<Bytes*>(destination);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

// Needs at least four bytes. The bytes 0, 0, 1, 2 give 258.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// Whether its chunks, each a length, a type, data and a checksum, are all there and undamaged.
bool IsWholePng(std::span<const std::uint8_t> bytes) {
    // The framing is a chunk's length, type and checksum, four bytes each.
    constexpr std::size_t kSignature = 8, kFraming = 12;
    constexpr std::uint32_t kEndType = 0x49454E44; // "IEND"
    // The signature is skipped, not compared; Inspect leaves the format to stbi_info_from_memory.
    // Input too short for one chunk fails the loop condition and counts as not whole.
    for (bytes = bytes.subspan(std::min(kSignature, bytes.size())); bytes.size() >= kFraming;) {
        const std::uint32_t length = BigEndian(bytes);
        // The length is checked first, so that the checksum stays inside the span; the loop
        // condition keeps the subtraction from wrapping. The checksum covers type and data: for a
        // length of 13 it runs over 17 bytes from offset 4 and is compared with the four bytes at
        // offset 21.
        if (length > bytes.size() - kFraming || crc32(0, &bytes[4], length + 4) != BigEndian(bytes.subspan(8 + length)))
            return false;
        if (BigEndian(bytes.subspan(4)) == kEndType)
            return true;
        bytes = bytes.subspan(kFraming + length);
    }
    return false;
}

void RequireDrawableSize(const Bitmap& image, const std::string& name) {
    if (image.width > kLargestImage || image.height > kLargestImage)
        throw Error("{}: {} by {} pixels, where {} a side is the most that every device can draw", name, image.width,
                    image.height, kLargestImage);
}

} // namespace

Bitmap Bitmap::Blank(int width, int height, EPixelFormat format) {
    Bitmap image{width, height, format, {}};
    // The offset of the row after the last is the size in bytes: 4 by 2 pixels in RGBA give 32.
    // The new bytes are zero, hence transparent.
    image.pixels.resize(image.Offset(0, height));
    return image;
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw Error("{}: cannot be opened", file.string());
    return Decode(Bytes(std::istreambuf_iterator<char>(stream), {}), file.string());
}

Bitmap Bitmap::Decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    Bitmap image;
    // A header that cannot be read is not reported here, since the decoder below then fails too.
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &image.width, &image.height, nullptr))
        RequireDrawableSize(image, name);
    // Asks for four channels whatever the file holds, to match the default RGBA format that Offset
    // counts with. The pointer frees stb's buffer even if copying the pixels throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &image.width, &image.height, nullptr, 4),
        stbi_image_free);
    if (!decoded)
        throw Error("{}: not a whole PNG or JPG image", name);
    image.pixels.assign(decoded.get(), decoded.get() + image.Offset(0, image.height));
    return image;
}

Bitmap Bitmap::Inspect(std::span<const std::uint8_t> bytes, const std::string& name) {
    Bitmap image;
    if (!IsWholePng(bytes) ||
        !stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &image.width, &image.height, nullptr)) {
        image = Decode(bytes, name);
        // Assigning a new vector gives the memory back, where clear() would keep it reserved.
        image.pixels = Bytes();
    }
    RequireDrawableSize(image, name);
    return image;
}

Bitmap Bitmap::HalfSize() const {
    Bitmap half = Blank(std::max(width / 2, 1), std::max(height / 2, 1), format);
    const int channels = Channels();
    std::uint8_t* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* top = At(0, std::min(2 * y, height - 1));
        const std::uint8_t* bottom = At(0, std::min(2 * y + 1, height - 1));
        for (int x = 0; x < half.width; ++x) {
            // The clamps take effect only for a side of 1, where both samples fall on the same row
            // or column. A width of 5 gives 2 columns, made from columns 0 to 3.
            const int left = std::min(2 * x, width - 1) * channels, right = std::min(2 * x + 1, width - 1) * channels;
            // Adding 2 before dividing by 4 rounds to the nearest: 10, 11, 11 and 11 sum to 43 and
            // give 11, not 10.
            for (int channel = 0; channel < channels; ++channel)
                *out++ = static_cast<std::uint8_t>((top[left + channel] + top[right + channel] +
                                                    bottom[left + channel] + bottom[right + channel] + 2) /
                                                   4);
        }
    }
    return half;
}

Bitmap Bitmap::WithoutAlpha() const {
    Bitmap opaque = Blank(width, height, EPixelFormat::Rgb);
    // Steps over each fourth byte: indices 0, 1, 2, 3 read bytes 0, 1, 2, 4. If the source has too
    // few bytes, at() throws.
    for (std::size_t index = 0; index < opaque.pixels.size(); ++index)
        opaque.pixels[index] = pixels.at(index + index / 3);
    return opaque;
}

Bytes Bitmap::EncodePng() const {
    Bytes bytes;
    // An image from Inspect has no pixels and is refused here. The final 0 tells stb that the rows
    // follow each other without gaps.
    if (pixels.empty() || !stbi_write_png_to_func(AppendBytes, &bytes, width, height, Channels(), pixels.data(), 0))
        throw Error("The image cannot be encoded as PNG");
    return bytes;
}

Bytes Bitmap::EncodeJpg(int quality) const {
    Bytes bytes;
    if (!stbi_write_jpg_to_func(AppendBytes, &bytes, width, height, Channels(), pixels.data(), quality))
        throw Error("The image cannot be encoded as JPG");
    return bytes;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // Encoding comes before the file is opened, so an image that cannot be encoded leaves an
    // existing file as it was.
    const Bytes bytes = EncodePng();
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Closing writes out what is still buffered, so the check must come after it to notice a full
    // disk.
    stream.close();
    if (!stream)
        throw Error("{}: cannot be written", file.string());
}

} // namespace engine
