#include "engine/render/Lighting.h"

#include "engine/assets/Fields.h"

namespace engine {
namespace {
const DataTypes<Lighting> kDataTypes;
}

void Light::Describe(Fields& fields) {
    fields("sunPitch", sunPitch);
    fields("sunYaw", sunYaw);
    fields("sun", sun);
    fields("sky", sky);
    fields("ground", ground);
    fields("rim", rim);
    fields("background", background);
}

Light Lighting::Current() {
    const std::vector<Lighting*>& running = Use<Graphics>().Running<Lighting>();
    return running.empty() ? Light() : running.back()->_light;
}

} // namespace engine
