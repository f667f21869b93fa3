/*
 * Lets the player save or share the captured picture, then go on to the game-over screen. A press
 * on save shows a message, asks for permission and puts the work off to the end of the frame; the
 * gallery's callback then replaces the message with the result. Saving and sharing both take their
 * pixels from Photo at the time of the call. As the view outlives each visit, the message panel
 * has to be reset by hand on the way out.
 */
#include "ui/screenshot/ScreenshotUIController.h"

#include "engine/assets/Fields.h"
#include "engine/localization/Localization.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/render/Graphics.h"
#include "engine/tween/Tween.h"
#include "ui/screenshot/PhotoName.h"

namespace ui {

// Named just as the template argument of ShowScreen.
class GameOverUIView;

namespace {

constexpr const char* kAlbum = "Fen Lowe Pictures";
constexpr float kMessageFade = 0.3f; // Seconds.

const DataTypes<ScreenshotUIView> kDataTypes;

} // namespace

void ScreenshotUIView::Describe(Fields& fields) {
    fields.Required("saveScreenshotButton", _saveScreenshotButton);
    fields.Required("skipButton", _skipButton);
    fields.Required("shareButton", _shareButton);
    fields.Required("openPhineSettingsButton", _openPhineSettingsButton);
    fields.Required("messagePanel", _messagePanel);
    fields.Required("savedToGalleryText", _savedToGalleryText);
    fields.Required("screenshotImage", _screenshotImage);
}

// Runs once a run. Every capture goes into the same texture, so later ones show by themselves.
void ScreenshotUIController::OnShow() {
    const ScreenshotUIView& view = *View();
    view.SaveScreenshotButton().OnClick().Subscribe([this] { OnClickSaveScreenshot(); }).AddTo(view);
    view.ShareButton().OnClick().Subscribe([this] { OnClickShare(); }).AddTo(view);
    view.SkipButton().OnClick().Subscribe([this] { OnClickSkip(); }).AddTo(view);
    view.OpenPhoneSettingsButton().OnClick().Subscribe([this] { OnClickOpenSettings(); }).AddTo(view);
    // Binds the texture itself and not a copy of its pixels, which is why one assignment is
    // enough.
    view.ScreenshotImage().SetTexture(_screenshotData.GetRenderTexture());
}

void ScreenshotUIController::OnClickSaveScreenshot() {
    ShowMessage("saving_to_gallery");
    if (_gallery.RequestWritePermission() == platform::EPermission::Denied) {
        ShowMessage("access_to_gallery_denied");
        View()->OpenPhoneSettingsButton().Owner().SetActive(true);
    }
    // First limits this to one end of frame for each press; without it the picture would be saved
    // on every frame. The wait ends with the view.
    EveryEndOfFrame().First().Subscribe([this] { SaveToGallery(); }).AddTo(View());
}

// The name carries the time of saving, not of the capture, down to the second. The callback uses
// this controller, so the controller must still exist when the gallery answers.
void ScreenshotUIController::SaveToGallery() {
    _gallery.SaveImage(Photo(), kAlbum, PhotoName(std::time(nullptr)),
                       [this](bool success, const auto&) { SaveToGalleryCallback(success); });
}

void ScreenshotUIController::OnClickShare() {
    // The result is merely logged: whether the player shared or cancelled, the screen stays as it
    // is.
    _shareSheet.Show(Translate("screenshot_message"), Photo(), [](platform::EShareResult result) {
        LogInfo("Share Sheet was closed. Result code: {}", EnumName(result));
    });
}

// Takes a localization key, not finished text. Calling it again while the panel is visible swaps
// the text and fades towards the same full opacity.
void ScreenshotUIController::ShowMessage(const std::string& term) {
    tween::Fade(View()->MessagePanel(), 1, kMessageFade);
    View()->SavedToGalleryText().SetTerm(term);
    View()->SavedToGalleryText().Owner().SetActive(true);
}

void ScreenshotUIController::CloseAndOpenGameOverWindow() {
    View()->SavedToGalleryText().Owner().SetActive(false);
    // The fade must be stopped before the alpha is set, or one still running would bring the panel
    // back after it was hidden.
    tween::Kill(View()->MessagePanel());
    View()->MessagePanel().SetAlpha(0);
    _screenService.ShowScreen<GameOverUIView>().Forget();
}

// The pixels are read afresh on each call, so the result is whatever the shared texture holds at
// that moment. The alpha channel is dropped.
Bitmap ScreenshotUIController::Photo() const {
    return ReadPixels(*_screenshotData.GetRenderTexture()).WithoutAlpha();
}

} // namespace ui
