/*
 * Names the light's fields for loading and picks the light in force: the last entry of the running
 * list, or a default Light when that is empty.
 */
#include "engine/render/Lighting.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"

namespace engine {
namespace {
const DataTypes<Lighting> kDataTypes;
}

void Light::Describe(Fields& fields) {
    fields("sunPitch", sunPitch, limits::kAngle);
    fields("sunYaw", sunYaw, limits::kAngle);
    fields("sun", sun, limits::kFraction);
    fields("sky", sky, limits::kFraction);
    fields("ground", ground, limits::kFraction);
    fields("rim", rim, limits::kFraction);
    fields("background", background, limits::kFraction);
}

// Disabling the newest Lighting erases it from that list, so the one enabled before it takes over
// again.
Light Lighting::Current() {
    const std::vector<Lighting*>& running = Use<Graphics>().Running<Lighting>();
    return running.empty() ? Light() : running.back()->_light;
}

} // namespace engine
