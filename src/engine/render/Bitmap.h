#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine {

inline std::span<const std::uint8_t> AsBytes(const std::string& file) {
    return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

enum class EPixelFormat {
    Rgba = 4, ///< Four bytes a pixel, straight (not premultiplied) alpha.
    Rgb = 3, ///< For encoding only: it cannot be drawn.
    Alpha = 1, ///< One byte a pixel, drawn as white with that coverage.
};

/// Pixels a side: the most that every OpenGL ES 3 device can draw. A larger image is refused by its header, before
/// it is decoded, since its pixels could take gigabytes.
inline constexpr int kLargestImage = 2048;

/// Pixels in memory, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    EPixelFormat format = EPixelFormat::Rgba;
    std::vector<std::uint8_t> pixels;

    /// A fully transparent image.
    static Bitmap Blank(int width, int height, EPixelFormat format = EPixelFormat::Rgba);
    /// Reads a PNG or JPG as RGBA. Throws an error that names the file, also for one larger than kLargestImage.
    static Bitmap Load(const std::filesystem::path& file);
    /// The same from memory; `name` is what the error calls it.
    static Bitmap Decode(std::span<const std::uint8_t> bytes, const std::string& name);
    /// The size that Decode would give, with no pixels. Far quicker for a PNG, whose checksums vouch for the rest.
    static Bitmap Inspect(std::span<const std::uint8_t> bytes, const std::string& name);

    int Channels() const { return static_cast<int>(format); }
    std::uint8_t* At(int x, int y) { return &pixels[Offset(x, y)]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[Offset(x, y)]; }

    /// The next smaller mipmap level: half as wide and as high, rounded down but at least 1, each pixel the mean of the
    /// two by two that it covers (of the last row or column, where a side is odd or 1).
    Bitmap HalfSize() const;
    /// Of an RGBA image.
    Bitmap WithoutAlpha() const;
    std::vector<std::uint8_t> EncodePng() const;
    /// `quality` runs from 1 to 100. Alpha is dropped.
    std::vector<std::uint8_t> EncodeJpg(int quality = 90) const;
    /// Throws an error that names the file.
    void SavePng(const std::filesystem::path& file) const;

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * Channels(); }
};

} // namespace engine
