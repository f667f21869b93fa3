#pragma once

#include "engine/render/DrawList.h"

#include <limits>

namespace engine {

class Fields;

enum class EFacing { Camera, Up };

/// One spray of like particles. Where each is follows from the time alone, so nothing runs while nobody looks.
/// A Vector2 is a range, from which each particle draws its own value; a curve is spread evenly over a lifetime.
struct Emitter {
    /// One run of an effect, at one moment.
    struct Run {
        float time = 0; ///< Seconds since it was played.
        float stoppedAt = std::numeric_limits<float>::infinity(); ///< No loop gives birth after this.
        std::uint64_t seed = 0;
    };

    std::shared_ptr<const Texture> texture;
    EFacing facing = EFacing::Camera;
    int count = 1;
    float delay = 0; ///< Seconds until the first birth.
    float stagger = 0; ///< Seconds between births.
    float period = 0; ///< Seconds after which each particle is born again; 0 plays once.
    Vector2 lifetime{1, 1}; ///< Seconds.

    Vector3 offset = kZero;
    Vector2 radius{0, 0}; ///< Metres out from the offset at birth. Headings are spread evenly round the circle.
    float scatter = 1; ///< How far a heading may stray, in steps to the next one: 1 reaches it, more passes it.
    Vector2 elevation{0, 0}; ///< Degrees above the level at which it sets out.
    Vector2 speed{0, 0}; ///< Metres a second.
    float drag = 0; ///< The rate at which that speed dies away, per second.
    float gravity = 0; ///< Metres a second squared, downwards; negative floats up.
    float orbit = 0; ///< Degrees a second round the upright axis.

    Vector2 size{1, 1}; ///< Metres across.
    Vector2 angle{0, 0}; ///< Degrees at birth.
    Vector2 spin{0, 0}; ///< Degrees a second.
    std::vector<Color> colors{kWhite}; ///< Taken in turn.
    std::vector<float> sizeCurve{1};
    std::vector<float> alphaCurve{1};

    void Describe(Fields& fields);
    void Validate() const;

    /// The time after which no particle of the run is left; infinite for a loop that has not been stopped.
    float End(const Run& run) const;
    /// Adds the living particles, placed about the origin and turned to an eye with that rotation.
    void AddQuads(const Run& run, const Quaternion& eye, DrawList& list) const;
};

} // namespace engine
