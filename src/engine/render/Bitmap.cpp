#include "engine/render/Bitmap.h"

#include "engine/core/Error.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

void AppendBytes(void* destination, void* data, int size) {
    auto& bytes = *static_cast<Bytes*>(destination);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

} // namespace

Bitmap Bitmap::Blank(int width, int height, EPixelFormat format) {
    Bitmap image{width, height, format, {}};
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
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &image.width, &image.height, nullptr, 4),
        stbi_image_free);
    if (!decoded)
        throw Error("{}: not a whole PNG or JPG image", name);
    image.pixels.assign(decoded.get(), decoded.get() + image.Offset(0, image.height));
    return image;
}

Bytes Bitmap::EncodePng() const {
    Bytes bytes;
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
    const Bytes bytes = EncodePng();
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    stream.close();
    if (!stream)
        throw Error("{}: cannot be written", file.string());
}

} // namespace engine
