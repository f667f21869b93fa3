#include "engine/render/gl/Resources.h"

#include "engine/core/Error.h"
#include "engine/render/SunShadow.h"
#include "engine/render/gl/Shaders.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

namespace engine::gl {
namespace {

/// Every OpenGL ES 3 device offers this many.
constexpr GLsizei kSamples = 4;

template <class T>
void Fill(GLenum binding, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(binding, buffer);
    glBufferData(binding, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

template <class VertexType>
void Point(Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    const bool normalized = type == GL_UNSIGNED_BYTE;
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset in place of a pointer.
    glVertexAttribPointer(attribute, count, type, normalized, sizeof(VertexType), reinterpret_cast<void*>(offset));
}

void SetSampling(GLint minify, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// Premultiplied, so that filtering never drags in the colour of a transparent pixel. One channel stays one channel,
/// read as white with that coverage.
Bitmap Premultiplied(Bitmap image) {
    if (image.format == EPixelFormat::Alpha)
        return image;
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += 4)
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    return image;
}

/// The pixels of some rows, premultiplied. One channel needs no change, so it is read where it lies.
class Rows {
public:
    Rows(const Bitmap& image, int first, int end) : _pixels(image.At(0, first)) {
        if (image.format == EPixelFormat::Alpha)
            return;
        const std::ptrdiff_t size = std::ptrdiff_t{image.width} * (end - first) * image.Channels();
        _copy = Premultiplied({image.width, end - first, image.format, std::vector(_pixels, _pixels + size)});
        _pixels = _copy.pixels.data();
    }

    const std::uint8_t* Pixels() const { return _pixels; }

private:
    const std::uint8_t* _pixels;
    Bitmap _copy;
};

/// Where each channel of a sample comes from: one channel is white with that coverage, as premultiplied colour.
void SetSwizzle(bool oneChannel) {
    constexpr std::array<GLenum, 4> kChannels{GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B,
                                              GL_TEXTURE_SWIZZLE_A};
    constexpr std::array<GLint, 4> kOwn{GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
    for (std::size_t channel = 0; channel < kChannels.size(); ++channel)
        glTexParameteri(GL_TEXTURE_2D, kChannels[channel], oneChannel ? GL_RED : kOwn[channel]);
}

GLenum FormatOf(EPixelFormat format) {
    return format == EPixelFormat::Alpha ? GL_RED : GL_RGBA;
}

/// Copies a part's pixels from the bottom left of one framebuffer to (x, y) in another.
void CopyPart(GLuint from, GLuint to, const TargetPart& part, int x, int y) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, part.width, part.height, x, y, x + part.width, y + part.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void RequireCompleteFramebuffer() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("The graphics driver could not make a picture of this size");
}

} // namespace

void Geometry::Upload(const Mesh& mesh) {
    glBindVertexArray(layout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.Indices(), GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, vertices, mesh.Vertices(), GL_STATIC_DRAW);
    Point<Vertex>(kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    Point<Vertex>(kNormal, 3, GL_FLOAT, offsetof(Vertex, normal));
    Point<Vertex>(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    Point<Vertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glDisableVertexAttribArray(kHullNormal);
    hullNormals.reset();
}

void Geometry::Upload(const DrawList& list) {
    glBindVertexArray(layout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, list.Indices(), GL_STREAM_DRAW);
    Fill(GL_ARRAY_BUFFER, vertices, list.Vertices(), GL_STREAM_DRAW);
    Point<DrawVertex>(kPosition, 3, GL_FLOAT, offsetof(DrawVertex, position));
    Point<DrawVertex>(kUv, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    Point<DrawVertex>(kColor, 4, GL_FLOAT, offsetof(DrawVertex, color));
}

void Geometry::AddHullNormals(const Mesh& mesh) {
    if (hullNormals)
        return;
    glBindVertexArray(layout);
    Fill(GL_ARRAY_BUFFER, hullNormals.emplace(), mesh.HullNormals(), GL_STATIC_DRAW);
    Point<Vector3>(kHullNormal, 3, GL_FLOAT, 0);
}

void GpuTexture::Upload(const Texture& texture) {
    const TextureOptions& options = texture.Options();
    // Rows alone can be sent only where there are no smaller levels to build again from the whole.
    const std::optional<std::pair<int, int>> rows = !options.mipmaps && uploaded.width == texture.Width() &&
                                                            uploaded.height == texture.Height() &&
                                                            uploaded.format == texture.Format()
                                                        ? texture.RowsChangedSince(uploaded.revision)
                                                        : std::nullopt;
    glBindTexture(GL_TEXTURE_2D, handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (const Bitmap* image = texture.UnpackedPixels(); rows && image) {
        const auto [first, end] = *rows;
        if (end > first)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image->width, end - first, FormatOf(image->format),
                            GL_UNSIGNED_BYTE, Rows(*image, first, end).Pixels());
    } else if (options.mipmaps && texture.Width() > 0 && texture.Height() > 0) {
        // Every level is made here and its storage set aside at once. A driver may draw each level to make it, and
        // first build the code to draw with, which costs more than the rest of the upload; and one told of a second
        // level only after the first may copy the whole texture into new storage that has room for the rest.
        Bitmap level = Premultiplied(texture.Pixels());
        const bool alpha = level.format == EPixelFormat::Alpha;
        if (uploaded.width != 0) // Storage of this kind cannot be set aside again.
            handle = TextureHandle();
        glBindTexture(GL_TEXTURE_2D, handle);
        const int levels = std::bit_width(static_cast<unsigned>(std::max(level.width, level.height)));
        glTexStorage2D(GL_TEXTURE_2D, levels, alpha ? GL_R8 : GL_RGBA8, level.width, level.height);
        for (int index = 0; index < levels; ++index) {
            glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.width, level.height, FormatOf(level.format),
                            GL_UNSIGNED_BYTE, level.pixels.data());
            if (index + 1 < levels)
                level = level.HalfSize();
        }
        SetSwizzle(alpha);
        SetSampling(GL_LINEAR_MIPMAP_NEAREST, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    } else {
        const Bitmap whole = Premultiplied(texture.Pixels());
        const bool alpha = whole.format == EPixelFormat::Alpha;
        glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, whole.width, whole.height, 0, FormatOf(whole.format),
                     GL_UNSIGNED_BYTE, whole.pixels.empty() ? nullptr : whole.pixels.data());
        SetSwizzle(alpha);
        SetSampling(GL_LINEAR, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (texture.IsRenderTarget() && !target)
        target.emplace(handle, texture.Width(), texture.Height());
    uploaded = {texture.Revision(), texture.Width(), texture.Height(), texture.Format()};
}

Target::Target(GLuint texture, int width, int height) : _width(width), _height(height) {
    // A render texture may be first met in the middle of a picture that shows it.
    GLint interrupted = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &interrupted);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    RequireCompleteFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(interrupted));
}

void Target::BindResolved() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glViewport(0, 0, _width, _height);
}

void Samples::Reserve(int width, int height) {
    _reserved = true;
    if (width > _width || height > _height)
        Allocate(std::max(width, _width), std::max(height, _height));
}

std::vector<TargetPart> Samples::PartsOf(const Target& target) {
    if (!_reserved && (target.Width() > _width || target.Height() > _height))
        Allocate(std::max(target.Width(), _width), std::max(target.Height(), _height));
    std::vector<TargetPart> parts;
    for (int y = 0; y < target.Height(); y += _height)
        for (int x = 0; x < target.Width(); x += _width)
            parts.push_back({x, y, std::min(_width, target.Width() - x), std::min(_height, target.Height() - y)});
    return parts;
}

void Samples::Bind(const Target& target, const TargetPart& part) const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // The whole target's viewport, shifted so that this part falls on the buffers; the rest falls off them.
    glViewport(-part.x, -part.y, target.Width(), target.Height());
}

void Samples::Resolve(const Target& target, const TargetPart& part) const {
    if (part.x == 0 && part.y == 0) {
        CopyPart(_framebuffer, target.Framebuffer(), part, 0, 0);
    } else {
        // Samples are averaged only where they lie, so those of a part go through a plain buffer first.
        if (!_staging)
            _staging.emplace(_width, _height);
        CopyPart(_framebuffer, _staging->framebuffer, part, 0, 0);
        CopyPart(_staging->framebuffer, target.Framebuffer(), part, part.x, part.y);
    }
    target.BindResolved();
}

Samples::Staging::Staging(int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    RequireCompleteFramebuffer();
}

void Samples::Allocate(int width, int height) {
    _width = width;
    _height = height;
    _staging.reset();
    GLint interrupted = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &interrupted);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    RequireCompleteFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(interrupted));
}

Bitmap Target::Read() const {
    Bitmap image = Bitmap::Blank(_width, _height);
    BindResolved();
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

ShadowMap::ShadowMap() {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glActiveTexture(GL_TEXTURE0 + kColorUnit);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    RequireCompleteFramebuffer();
}

} // namespace engine::gl
