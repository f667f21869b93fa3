/*
 * Reads binary glTF models. Decode has tinygltf parse the bytes and gives the result to a
 * Converter, which makes the textures first, then walks the scene's nodes with their skins and
 * meshes, then turns animations into clips. Positions, normals, rotations, bind matrices and
 * triangle winding are all converted for the same mirror in x, so a change to one must be matched
 * in the others. References between parts of the file go through At and buffer contents through
 * Numbers, which throw when out of range. Inspect checks only the framing and parses nothing.
 */
#include "engine/render/Model.h"

#include "engine/core/Error.h"

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

namespace engine {
namespace {

// An absent reference is -1 in tinygltf, so a required one that the file leaves out fails here as
// well.
template <class T>
const T& At(const std::vector<T>& items, int index, const char* what) {
    if (index < 0 || index >= std::ssize(items))
        throw Error("there is no {} number {}", what, index);
    return items[static_cast<std::size_t>(index)];
}

// glTF is right-handed. Mirroring x keeps a model's front on +z.
constexpr Vector4 kMirrorPoint{-1, 1, 1, 1};
// Mirroring x leaves a turn about x as it is and reverses those about y and z: a quarter turn
// about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
constexpr Vector4 kMirrorRotation{1, -1, -1, 1};

// glTF keeps its colour factors linear, and this applies the sRGB curve: 0.214 becomes about 0.5.
// Alpha is a share and not a brightness, so it passes unchanged.
Color ToDisplayColor(Vector4 linear) {
    const auto encode = [](float c) { return c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f; };
    return {encode(linear.r), encode(linear.g), encode(linear.b), linear.a};
}

// Numbers that the file leaves out keep the fallback's value, so an emissive factor of three
// numbers still gets its alpha of 1, and an empty list gives the whole fallback.
Vector4 ToVector(const std::vector<double>& numbers, Vector4 fallback) {
    for (int index = 0; index < std::min(4, static_cast<int>(numbers.size())); ++index)
        fallback[index] = static_cast<float>(numbers[static_cast<std::size_t>(index)]);
    return fallback;
}

/// Weights as bytes that add up to exactly 255, lest a vertex drift towards the world's origin.
Bytes4 PackWeights(Vector4 weights) {
    // The floor under the sum keeps weights that are all zero from dividing by zero. They pack to
    // four zeros, and the correction below then gives the first joint all 255.
    weights /= std::max(weights.x + weights.y + weights.z + weights.w, kShortestVector);
    // Rounding each weight can miss the total, and the largest takes up the difference, where it
    // shows least. Two halves pack to 128 each, 256 in all; the correction of -1 wraps to 255 as a
    // byte, and adding it wraps 128 to 127.
    Bytes4 packed = PackColor({weights.x, weights.y, weights.z, weights.w});
    *std::ranges::max_element(packed) +=
        static_cast<std::uint8_t>(255 - std::accumulate(packed.begin(), packed.end(), 0));
    return packed;
}

/// The numbers behind an accessor, checked to lie inside the file.
class Numbers {
public:
    Numbers(const tinygltf::Model& file, int index) : _accessor(At(file.accessors, index, "accessor")) {
        const tinygltf::BufferView& view = At(file.bufferViews, _accessor.bufferView, "buffer view");
        const std::vector<unsigned char>& bytes = At(file.buffers, view.buffer, "buffer").data;
        const int stride = _accessor.ByteStride(view);
        // tinygltf answers -1 for a stride that it cannot work out, so the sign is tested before
        // the cast to an unsigned type.
        if (stride <= 0 || _accessor.sparse.isSparse)
            throw Error("accessor {} has a layout that is not supported", index);
        _stride = static_cast<std::size_t>(stride);
        _width = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(_accessor.type));
        _numberSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(_accessor.componentType));

        // Small enough that the sums below cannot wrap round.
        const bool sane =
            std::max({view.byteOffset, view.byteLength, _accessor.byteOffset, Count(), _stride}) <= bytes.size();
        // The last element needs only its own bytes and not a full stride: three elements of three
        // floats, 32 bytes apart, take 2 * 32 + 12 = 76. A count of 0 wraps the subtraction, and
        // the test below turns it away.
        const std::size_t length = (Count() - 1) * _stride + static_cast<std::size_t>(_width * _numberSize);
        if (!sane || Count() == 0 || _accessor.byteOffset + length > view.byteLength ||
            view.byteOffset + view.byteLength > bytes.size())
            throw Error("accessor {} lies outside its buffer", index);
        _first = bytes.data() + view.byteOffset + _accessor.byteOffset;
    }

    std::size_t Count() const { return _accessor.count; }

    /// Four numbers of an element, from its `first`; those it lacks read as in (0, 0, 0, 1).
    Vector4 Get(std::size_t element, int first = 0) const {
        // Reached when an attribute has fewer elements than POSITION, or a sampler fewer values
        // than times.
        if (element >= Count())
            throw Error("an accessor is shorter than its fellows");
        Vector4 result(0, 0, 0, 1);
        // A matrix has 16 numbers, so its columns are read with `first` at 0, 4, 8 and 12.
        // Narrower elements keep the preset tail, which gives a colour of three numbers its alpha
        // of 1.
        for (int index = first; index < std::min(_width, first + 4); ++index)
            result[index - first] = Number(_first + element * _stride + static_cast<std::size_t>(index * _numberSize));
        return result;
    }

private:
    float Number(const unsigned char* bytes) const {
        switch (_accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return Read<float>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return Read<std::uint8_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return Read<std::uint16_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return Read<std::uint32_t>(bytes);
        default:
            throw Error("numbers of type {} are not supported", _accessor.componentType);
        }
    }

    template <class T>
    float Read(const unsigned char* bytes) const {
        T stored;
        // Copied byte by byte because the file's data need not be aligned for T.
        std::memcpy(&stored, bytes, sizeof stored);
        const auto value = static_cast<float>(stored);
        if (!std::isfinite(value))
            throw Error("a number is not finite");
        // Normalized integers stand for shares of their type's largest value: a byte of 255 reads
        // as 1 and one of 51 as 0.2.
        return _accessor.normalized ? value / static_cast<float>(std::numeric_limits<T>::max()) : value;
    }

    // This and _first point into the parsed file, which must outlive the object.
    const tinygltf::Accessor& _accessor;
    const unsigned char* _first = nullptr;
    std::size_t _stride = 0;
    int _width = 0;
    int _numberSize = 0;
};

/// Turns one parsed file into a Model.
class Converter {
public:
    explicit Converter(const tinygltf::Model& file) : _file(file), _visited(file.nodes.size()) {}

    Model Convert() {
        // Textures come before nodes because ToMaterial looks them up by image number, so there
        // must be one for each image, in the file's order. The bytes are still encoded, as
        // KeepEncoded left them.
        for (const tinygltf::Image& image : _file.images)
            _textures.push_back(std::make_shared<Texture>(image.image, "a texture"));
        // A default scene of -1 means that the file names none, and the first is taken. A file
        // without scenes throws.
        for (const int node : At(_file.scenes, std::max(_file.defaultScene, 0), "scene").nodes)
            AddNode(node, -1);
        for (const tinygltf::Animation& animation : _file.animations)
            _model.clips.push_back(ToClip(animation));
        // Moves the result out, so a Converter is good for one call.
        return std::move(_model);
    }

private:
    void AddNode(int index, int parent) {
        const tinygltf::Node& source = At(_file.nodes, index, "node");
        // Counts the visit and throws on a second one. This also ends the walk when a node is its
        // own descendant, which would otherwise recurse without end.
        if (_visited[static_cast<std::size_t>(index)]++)
            throw Error("node '{}' has two parents", source.name);
        if (!source.matrix.empty())
            throw Error("node '{}' has a matrix in place of translation, rotation and scale", source.name);

        const Vector4 turn = ToVector(source.rotation, {0, 0, 0, 1}) * kMirrorRotation;
        // The scale is not mirrored, because it runs along the node's own axes and has no
        // direction to flip.
        Model::Node node{.name = source.name,
                         .parent = parent,
                         .position = ToVector(source.translation, Vector4(0)) * kMirrorPoint,
                         .rotation = ToRotation(turn),
                         .scale = ToVector(source.scale, Vector4(1))};
        // The skin must be ready before the mesh, whose joints are checked against its bones.
        if (source.skin >= 0)
            node.skin = ToSkin(At(_file.skins, source.skin, "skin"));
        if (source.mesh >= 0)
            AddMesh(At(_file.meshes, source.mesh, "mesh"), node);

        // Taken before the push, so that it is this node's place in the list. Children follow
        // after it, so a parent's index is always below those of its children.
        const int self = static_cast<int>(_model.nodes.size());
        _model.nodes.push_back(std::move(node));
        for (const int child : source.children)
            AddNode(child, self);
    }

    void AddMesh(const tinygltf::Mesh& source, Model::Node& node) const {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<Mesh::Section> sections;
        bool hasNormals = true;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION"))
                throw Error("mesh '{}' is not made of triangles", source.name);
            const std::vector<Vertex> added = ToVertices(primitive, node.skin.get());
            const std::vector<std::uint32_t> corners = ToIndices(primitive, added.size());
            // Each primitive adds one section and one material, in step, so that the two lists
            // share their numbering.
            sections.push_back(
                {static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(corners.size())});
            // A primitive counts its vertices from 0, so its corners move up by those already
            // gathered: after a first primitive of 4 vertices, the second's corner 0 becomes 4.
            for (const std::uint32_t corner : corners)
                indices.push_back(static_cast<std::uint32_t>(vertices.size()) + corner);
            vertices.insert(vertices.end(), added.begin(), added.end());
            node.materials.push_back(primitive.material < 0 ? Material() : ToMaterial(primitive.material));
            hasNormals &= primitive.attributes.contains("NORMAL");
        }
        node.mesh = std::make_shared<Mesh>(source.name);
        node.mesh->Set(std::move(vertices), std::move(indices), std::move(sections));
        // One primitive without normals is enough to have them worked out afresh for the whole
        // mesh, in place of those that the others brought.
        if (!hasNormals)
            node.mesh->RecalculateNormals();
    }

    std::vector<Vertex> ToVertices(const tinygltf::Primitive& primitive, const Skin* skin) const {
        std::vector<Vertex> vertices(Numbers(_file, primitive.attributes.at("POSITION")).Count());
        // An attribute that is absent leaves the defaults of Vertex standing, such as white. One
        // that is shorter than POSITION throws in Get, and anything beyond the vertices is not
        // read.
        const auto read = [&](const char* attribute, auto store) {
            if (!primitive.attributes.contains(attribute))
                return;
            const Numbers numbers(_file, primitive.attributes.at(attribute));
            for (std::size_t index = 0; index < vertices.size(); ++index)
                store(vertices[index], numbers.Get(index));
        };
        read("POSITION", [](Vertex& vertex, Vector4 value) { vertex.position = value * kMirrorPoint; });
        read("NORMAL", [](Vertex& vertex, Vector4 value) { vertex.normal = value * kMirrorPoint; });
        read("TEXCOORD_0", [](Vertex& vertex, Vector4 value) { vertex.uv = value; });
        read("COLOR_0", [](Vertex& vertex, Vector4 value) { vertex.color = PackColor(ToDisplayColor(value)); });
        if (!skin)
            return vertices;
        read("WEIGHTS_0", [](Vertex& vertex, Vector4 value) { vertex.weights = PackWeights(value); });
        // Checked against the skin even where the weight is 0. The cast to a byte loses nothing,
        // since ToSkin allows no more than kMaxBones joints.
        read("JOINTS_0", [skin](Vertex& vertex, Vector4 value) {
            for (int slot = 0; slot < 4; ++slot)
                vertex.joints[slot] = static_cast<std::uint8_t>(ToIndex(value[slot], skin->boneNames.size()));
        });
        return vertices;
    }

    std::vector<std::uint32_t> ToIndices(const tinygltf::Primitive& primitive, std::size_t vertexCount) const {
        std::vector<std::uint32_t> indices;
        // Without indices the vertices are taken in order, three to a triangle.
        if (primitive.indices < 0) {
            indices.resize(vertexCount);
            std::iota(indices.begin(), indices.end(), 0);
        } else {
            const Numbers numbers(_file, primitive.indices);
            for (std::size_t index = 0; index < numbers.Count(); ++index)
                indices.push_back(ToIndex(numbers.Get(index).x, vertexCount));
        }
        // Swapping two corners reverses the winding: 0 1 2 becomes 0 2 1. The same corner stays
        // first.
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3)
            std::swap(indices[first + 1], indices[first + 2]); // The mirror turned every triangle inside out.
        return indices;
    }

    static std::uint32_t ToIndex(float number, std::size_t count) {
        // Comes before the cast, which is undefined for a float that does not fit. NaN cannot get
        // this far, because Read turns it away.
        if (number < 0 || number >= static_cast<float>(count))
            throw Error("index {} is not below {}", number, count);
        return static_cast<std::uint32_t>(number);
    }

    Material ToMaterial(int index) const {
        const tinygltf::Material& source = At(_file.materials, index, "material");
        Material material{.name = source.name,
                          .color = ToDisplayColor(ToVector(source.pbrMetallicRoughness.baseColorFactor, Vector4(1))),
                          .emission = ToDisplayColor(ToVector(source.emissiveFactor, {0, 0, 0, 1})),
                          .lit = !source.extensions.contains("KHR_materials_unlit"),
                          .twoSided = source.doubleSided};
        // An opaque material keeps the default surface; whatever is neither OPAQUE nor MASK
        // becomes Transparent.
        if (source.alphaMode != "OPAQUE")
            material.surface = source.alphaMode == "MASK" ? ESurface::Cutout : ESurface::Transparent;
        // Takes two steps: the material names a texture, and the texture names the image whose
        // number _textures goes by.
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0)
            material.texture = At(_textures, At(_file.textures, texture, "texture").source, "image");
        return material;
    }

    std::shared_ptr<const Skin> ToSkin(const tinygltf::Skin& source) const {
        if (source.joints.empty() || std::ssize(source.joints) > Mesh::kMaxBones)
            throw Error("a skin must have from 1 to {} joints", Mesh::kMaxBones);
        // The matrices are required here: a skin that leaves them out has the index -1, which
        // throws.
        const Numbers matrices(_file, source.inverseBindMatrices);
        auto skin = std::make_shared<Skin>();
        for (std::size_t bone = 0; bone < source.joints.size(); ++bone) {
            // Names and matrices are added in the order of the joints, which is the numbering that
            // the vertices use.
            skin->boneNames.push_back(At(_file.nodes, source.joints[bone], "node").name);
            Matrix4& matrix = skin->meshToBone.emplace_back();
            // Mirrors on both sides, so that the matrix takes mirrored points to mirrored points.
            // One factor negates the x of every column and the other the whole of column 0; the
            // number at the top left is negated twice and keeps its sign.
            for (int column = 0; column < 4; ++column)
                matrix[column] = matrices.Get(bone, 4 * column) * kMirrorPoint * kMirrorPoint[column];
        }
        return skin;
    }

    std::shared_ptr<const AnimationClip> ToClip(const tinygltf::Animation& source) const {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = source.name;
        for (const tinygltf::AnimationChannel& channel : source.channels)
            clip->AddTrack(ToTrack(channel, At(source.samplers, channel.sampler, "sampler")));
        // Looping and events are not part of glTF animations, so they are read from the free-form
        // extras; without them the clip keeps its defaults.
        if (source.extras.Has("loop"))
            clip->loops = source.extras.Get("loop").Get<bool>();
        if (source.extras.Has("events"))
            for (const tinygltf::Value& event : source.extras.Get("events").Get<tinygltf::Value::Array>())
                clip->events.push_back(ToEvent(event));
        return clip;
    }

    static AnimationEvent ToEvent(const tinygltf::Value& event) {
        if (!event.Has("time") || !event.Has("name"))
            throw Error("an animation event needs a time and a name");
        // GetNumberAsDouble also takes whole numbers, so a time may be written as 1. The argument
        // may be left out: tinygltf answers a missing key with a null value, whose string is
        // empty.
        return {static_cast<float>(event.Get("time").GetNumberAsDouble()), event.Get("name").Get<std::string>(),
                event.Get("argument").Get<std::string>()};
    }

    AnimationTrack ToTrack(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler) const {
        AnimationTrack track{.target = At(_file.nodes, channel.target_node, "node").name};
        // Set up for translation, the one path that keeps both this and the track's default
        // channel. The mirrors must match those that AddNode applies to a resting node, or the
        // model would jump when a clip starts.
        Vector4 mirror = kMirrorPoint;
        if (channel.target_path == "rotation") {
            track.channel = EChannel::Rotation;
            mirror = kMirrorRotation;
        } else if (channel.target_path == "scale") {
            track.channel = EChannel::Scale;
            mirror = Vector4(1);
        } else if (channel.target_path != "translation") {
            throw Error("a clip may not animate '{}'", channel.target_path);
        }
        if (sampler.interpolation != "LINEAR")
            throw Error("keyframes must be LINEAR, not {}", sampler.interpolation);

        const Numbers times(_file, sampler.input);
        const Numbers values(_file, sampler.output);
        // The times set the number of keys. Too few values throw in Get, and surplus ones are
        // ignored.
        for (std::size_t key = 0; key < times.Count(); ++key) {
            track.times.push_back(times.Get(key).x);
            track.values.push_back(values.Get(key) * mirror);
        }
        // Equal neighbouring times pass; only a step backwards throws.
        if (!std::ranges::is_sorted(track.times))
            throw Error("the keyframes of '{}' are out of order", track.target);
        return track;
    }

    const tinygltf::Model& _file;
    std::vector<int> _visited;
    std::vector<std::shared_ptr<const Texture>> _textures;
    Model _model;
};

/// Leaves an image's bytes as they are, for Bitmap to decode.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

} // namespace

Model Model::Decode(std::span<const std::uint8_t> bytes) {
    tinygltf::TinyGLTF parser;
    // Has to come before the load, during which tinygltf calls the loader for each image.
    parser.SetImageLoader(KeepEncoded, nullptr);
    tinygltf::Model parsed;
    std::string error;
    std::string warning;
    // Only the first line of the parser's report goes into the error; without a line break, find
    // gives npos and substr keeps it whole.
    if (!parser.LoadBinaryFromMemory(&parsed, &error, &warning, bytes.data(), static_cast<unsigned>(bytes.size())))
        throw Error("not a whole .glb model: {}", error.substr(0, error.find('\n')));
    // The Converter holds a reference to `parsed`, which lives until this statement is done.
    return Converter(parsed).Convert();
}

void Model::Inspect(std::span<const std::uint8_t> bytes) {
    // A header of magic, version and length, then chunks of a length, a type and their data; the first holds JSON.
    constexpr std::uint32_t kMagic = 0x46546C67, kVersion = 2, kJson = 0x4E4F534A;
    constexpr std::size_t kHeader = 12, kChunkHeader = 8;
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        std::memcpy(&value, &bytes[at], sizeof value); // Little-endian, as every device the game runs on.
        return value;
    };
    // The size is tested first, because every word after it reads bytes that a shorter input would
    // not have.
    const bool framed = bytes.size() >= kHeader + kChunkHeader && word(0) == kMagic && word(4) == kVersion &&
                        word(8) == bytes.size() && word(kHeader + 4) == kJson;
    std::size_t at = kHeader;
    // Steps from chunk to chunk. The first test makes sure that the length can be read and that
    // the subtraction cannot wrap, and a chunk that claims more than is left stops the loop early.
    // With chunks of 100 and 40 bytes, `at` goes 12, 120, 168, and the input must be exactly 168
    // bytes long.
    while (framed && at + kChunkHeader <= bytes.size() && word(at) <= bytes.size() - at - kChunkHeader)
        at += kChunkHeader + word(at);
    if (!framed || at != bytes.size())
        throw Error("not a whole .glb model: cut off, or its chunks do not add up to its length");
}

} // namespace engine
