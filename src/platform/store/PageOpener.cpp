/*
 * Hands web addresses and local paths to the desktop through SDL. Both public methods end in Open,
 * which answers true without opening anything on a device that doesn't open outside programs.
 */
#include "platform/store/PageOpener.h"

#include "engine/core/Log.h"
#include "platform/Device.h"

#include <SDL.h>

namespace platform {

using namespace engine;

namespace {

bool Open(const std::string& url) {
    LogInfo("Open page {}", url);
    if (Use<Device>().opensOutsidePrograms && SDL_OpenURL(url.c_str()) != 0) {
        LogWarning("Can't open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

} // namespace

bool PageOpener::OpenURL(const std::string& url) {
    if (!url.starts_with("https://")) {
        LogWarning("Not an https address: {}", url);
        return false;
    }
    return Open(url);
}

bool PageOpener::OpenPath(const std::filesystem::path& path) {
    std::string url = "file://";
    // Other bytes are escaped one by one, so "a b.jpg" becomes a%20b.jpg; unsigned keeps bytes
    // above 127 valid for isalnum.
    for (const unsigned char letter : std::filesystem::absolute(path).string())
        url += std::isalnum(letter) || letter == '/' || letter == '.' ? std::string(1, static_cast<char>(letter))
                                                                      : fmt::format("%{:02X}", letter);
    return Open(url);
}

} // namespace platform
