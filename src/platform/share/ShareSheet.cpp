#include "platform/share/ShareSheet.h"

#include <SDL.h>

namespace platform {

void ShareSheet::Show(const std::string& text, const engine::Bitmap& image,
                      const std::function<void(EShareResult)>& onClosed) {
    try {
        const std::vector<std::uint8_t> jpg = image.EncodeJpg();
        _files.Replace(_path, std::string(jpg.begin(), jpg.end()), _drafts);
    } catch (const std::exception& error) {
        engine::LogWarning("The picture was not shared. {}", error.what());
        onClosed(EShareResult::Failed);
        return;
    }
    if (engine::Use<Device>().opensOutsidePrograms)
        SDL_SetClipboardText(text.c_str());
    onClosed(_opener.OpenPath(_path) ? EShareResult::Done : EShareResult::Failed);
}

} // namespace platform
