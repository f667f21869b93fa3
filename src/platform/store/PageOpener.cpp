#include "platform/store/PageOpener.h"

#include "engine/core/Log.h"
#include "platform/Device.h"

#include <SDL.h>

namespace platform {

using namespace engine;

bool PageOpener::OpenURL(const std::string& url) {
    if (!url.starts_with("https://")) {
        LogWarning("Not an https address: {}", url);
        return false;
    }
    LogInfo("Open page {}", url);
    if (Use<Device>().opensOutsidePrograms && SDL_OpenURL(url.c_str()) != 0) {
        LogWarning("Can't open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

} // namespace platform
