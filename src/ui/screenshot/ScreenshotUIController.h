/*
 * Declares the photo screen: a view with the buttons, the message panel and the picture, and a
 * controller that acts on them. The picture comes from a shared data holder, while storing and
 * sharing go through platform interfaces, so no platform code is needed here. Messages for each
 * stage of saving pass through ShowMessage.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/navigation/BaseViews.h"
#include "framework/navigation/UiScreenService.h"
#include "game/holders/ScreenshotDataHolder.h"
#include "platform/gallery/Gallery.h"
#include "platform/share/ShareSheet.h"
#include "ui/Prelude.h"

namespace ui {

// Needed because the view's base class takes the controller as a template argument.
class ScreenshotUIController;

/// The hunter's photo of the player. It stays loaded for the whole run.
class ScreenshotUIView final : public ABaseScreen<ScreenshotUIController> {
public:
    Button& SaveScreenshotButton() const { return *_saveScreenshotButton; }
    Button& SkipButton() const { return *_skipButton; }
    Button& ShareButton() const { return *_shareButton; }
    // Starts being of use once write permission is denied, when the controller makes it visible.
    Button& OpenPhoneSettingsButton() const { return *_openPhineSettingsButton; }
    CanvasGroup& MessagePanel() const { return *_messagePanel; }
    Text& SavedToGalleryText() const { return *_savedToGalleryText; }
    Image& ScreenshotImage() const { return *_screenshotImage; }

    void Describe(Fields& fields) override;

private:
    Ref<Button> _saveScreenshotButton, _skipButton, _shareButton, _openPhineSettingsButton;
    Ref<CanvasGroup> _messagePanel;
    Ref<Text> _savedToGalleryText;
    Ref<Image> _screenshotImage;
};

/// Saves or shares the photo, and leads on to the game-over screen.
class ScreenshotUIController final : public AUIScreenController<ScreenshotUIView> {
public:
    // The four services are kept as references and must outlive the controller.
    ScreenshotUIController(const IScreenshotData& screenshotData, IUiScreenService& screenService,
                           platform::IGallery& gallery, platform::IShareSheet& shareSheet)
        : _screenshotData(screenshotData), _screenService(screenService), _gallery(gallery), _shareSheet(shareSheet) {}

private:
    void OnShow() override;
    void OnClickSaveScreenshot();
    void OnClickShare();
    // The photo is neither saved nor discarded here; the shared texture is left alone.
    void OnClickSkip() { CloseAndOpenGameOverWindow(); }
    void OnClickOpenSettings() { _gallery.OpenSettings(); }

    void SaveToGallery();
    // Runs when the gallery reports back, and replaces the "saving_to_gallery" message with the
    // result.
    void SaveToGalleryCallback(bool success) { ShowMessage(success ? "saved_to_gallery" : "saving_failed"); }
    void ShowMessage(const std::string& term);
    // Resets the message before leaving, since the same view is used again on the next visit.
    void CloseAndOpenGameOverWindow();
    // Returns a new bitmap on each call, so later captures into the texture don't change one
    // already taken.
    Bitmap Photo() const;

    const IScreenshotData& _screenshotData;
    IUiScreenService& _screenService;
    platform::IGallery& _gallery;
    platform::IShareSheet& _shareSheet;
};

} // namespace ui
