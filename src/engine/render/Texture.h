#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/GpuBacked.h"

#include <optional>
#include <string_view>
#include <utility>

namespace engine {

class Fields;

/// How a texture is sampled.
struct TextureOptions {
    bool mipmaps = true; ///< Turn off for a texture that is edited often, such as a glyph atlas.
    bool repeat = false; ///< Tiles outside 0..1 in place of stretching its edge.
};

/// An image to draw with; (0, 0) is its top left corner and (1, 1) its bottom right. Needs no GPU until it is drawn.
class Texture : public GpuBacked {
public:
    explicit Texture(Bitmap image, TextureOptions options = {}) : _image(std::move(image)), _options(options) {}
    /// Keeps a PNG or JPG as it is, a tenth the size of its pixels, and decodes it only to upload it.
    /// Throws, with that name, if it is damaged.
    Texture(std::span<const std::uint8_t> file, std::string name)
        : _image(Bitmap::Inspect(file, name)), _file(file.begin(), file.end()), _name(std::move(name)) {}
    virtual ~Texture() = default;

    /// For LoadAsset: a .png or .jpg, or else the JSON of a RenderTexture.
    static std::shared_ptr<Texture> Load(std::string_view path);

    int Width() const { return _image.width; }
    int Height() const { return _image.height; }
    const TextureOptions& Options() const { return _options; }
    virtual bool IsRenderTarget() const { return false; }

    EPixelFormat Format() const { return _image.format; }

    Bitmap Pixels() const { return _file.empty() ? _image : Bitmap::Decode(_file, _name); }
    /// The pixels without a copy, if they are kept unpacked; else null.
    const Bitmap* UnpackedPixels() const { return _file.empty() ? &_image : nullptr; }
    /// The pixels, to change or replace at any size. They are uploaded again when next drawn.
    Bitmap& Edit();
    /// The pixels, to change only the rows from `first` to `first + count` at the same size: only those are uploaded
    /// again, which keeps a large texture that grows a little at a time, such as a glyph atlas, cheap.
    Bitmap& EditRows(int first, int count);
    /// The rows changed since that revision, from the first to one past the last, if nothing else has changed; none if
    /// all of it has.
    std::optional<std::pair<int, int>> RowsChangedSince(std::uint64_t revision) const;

private:
    Bitmap _image;
    std::vector<std::uint8_t> _file;
    std::string _name;
    TextureOptions _options;
    std::uint64_t _wholeRevision = Revision(); // When all of it last changed.
    std::vector<std::uint64_t> _rowRevisions; // When each row last changed, once EditRows has been used.
};

/// A component that shows textures other than its materials', so that the renderer can upload them before they are
/// first drawn (see Warmup).
class IShowsTextures {
public:
    virtual ~IShowsTextures() = default;
    /// Those that it shows or may show, loaded if need be.
    virtual std::vector<std::shared_ptr<const Texture>> Textures() const = 0;
};

/// A texture that a camera draws into. Its picture lives on the GPU: `ReadPixels` (Graphics.h) fetches it.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(int width = 1, int height = 1)
        : Texture({width, height, EPixelFormat::Rgba, {}}, {.mipmaps = false}) {}

    static void Load(std::string_view) = delete;
    void Describe(Fields& fields);

    bool IsRenderTarget() const override { return true; }
};

} // namespace engine
