#include "engine/render/gl/Resources.h"

#include "engine/core/Error.h"
#include "engine/render/SunShadow.h"
#include "engine/render/gl/Shaders.h"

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
    const bool normalized = type == GL_UNSIGNED_BYTE && attribute != kJoints;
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

/// As RGBA, so that filtering never drags in the colour of a transparent pixel.
Bitmap Premultiplied(Bitmap image) {
    if (image.format == EPixelFormat::Alpha) {
        Bitmap white = Bitmap::Blank(image.width, image.height);
        for (std::size_t index = 0; index < white.pixels.size(); ++index)
            white.pixels[index] = image.pixels[index / 4];
        return white;
    }
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += 4)
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    return image;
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
    Point<Vertex>(kJoints, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, joints));
    Point<Vertex>(kWeights, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, weights));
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
    const Bitmap image = Premultiplied(texture.Pixels());
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.empty() ? nullptr : image.pixels.data());
    SetSampling(options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (options.mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    if (texture.IsRenderTarget())
        target.emplace(handle, image.width, image.height);
}

Target::Target(GLuint texture, int width, int height) : _width(width), _height(height) {
    // A render texture may be first met in the middle of a picture that shows it.
    GLint interrupted = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &interrupted);

    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, _sampled);
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    RequireCompleteFramebuffer();

    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    RequireCompleteFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(interrupted));
}

void Target::BindSamples() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _sampled);
    glViewport(0, 0, _width, _height);
}

void Target::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    BindResolved();
}

void Target::BindResolved() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glViewport(0, 0, _width, _height);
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
