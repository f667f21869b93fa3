#include "engine/render/Texture.h"

#include "engine/assets/Fields.h"

namespace engine {

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    if (!path.ends_with(".png") && !path.ends_with(".jpg"))
        return LoadAsset<RenderTexture>(path);
    const std::string bytes = Use<Assets>().ReadFile(path);
    return std::make_shared<Texture>(AsBytes(bytes), std::string(path));
}

void RenderTexture::Describe(Fields& fields) {
    fields.Required("width", Edit().width);
    fields.Required("height", Edit().height);
}

void RenderTexture::Validate() const {
    constexpr int kLargestOnEveryDevice = 2048;
    Require(Width() > 0 && Width() <= kLargestOnEveryDevice, "width", "from 1 to 2048");
    Require(Height() > 0 && Height() <= kLargestOnEveryDevice, "height", "from 1 to 2048");
}

} // namespace engine
