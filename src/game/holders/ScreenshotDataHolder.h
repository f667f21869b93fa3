/*
 * Keeps two pictures with different lifetimes. The render texture is write-once: the first one set
 * stays until Reset clears it. The last screenshot is replaced by every set and is untouched by
 * Reset, so it carries over from one match to the next.
 */
#pragma once

#include "framework/utilities/Resettable.h"
#include "game/Prelude.h"

namespace engine {
class Sprite;
class RenderTexture;
} // namespace engine

namespace game {

/// The picture in which the player was caught.
class IScreenshotData {
public:
    virtual ~IScreenshotData() = default;
    /// Null until one is taken.
    virtual const std::shared_ptr<RenderTexture>& GetRenderTexture() const = 0;
    /// The first of a match stays.
    virtual void SetRenderTexture(std::shared_ptr<RenderTexture> texture) = 0;
    virtual const std::shared_ptr<const Sprite>& LastScreenshot() const = 0;
    virtual void SetLastScreenshot(std::shared_ptr<const Sprite> sprite) = 0;
};

class ScreenshotDataHolder final : public IScreenshotData, public IResettable {
public:
    const std::shared_ptr<RenderTexture>& GetRenderTexture() const override { return _renderTexture; }

    void SetRenderTexture(std::shared_ptr<RenderTexture> texture) override {
        // A later texture is dropped: the parameter gives up its reference on return. Setting null
        // while the slot is empty leaves it open.
        if (!_renderTexture)
            _renderTexture = std::move(texture);
    }

    const std::shared_ptr<const Sprite>& LastScreenshot() const override { return _lastScreenshot; }
    void SetLastScreenshot(std::shared_ptr<const Sprite> sprite) override { _lastScreenshot = std::move(sprite); }
    // Without this call the old texture would keep its slot and turn the next one away.
    void Reset() override { _renderTexture = nullptr; }

private:
    std::shared_ptr<RenderTexture> _renderTexture;
    std::shared_ptr<const Sprite> _lastScreenshot;
};

} // namespace game
