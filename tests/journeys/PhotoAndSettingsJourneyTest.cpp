/*
 * Plays lost matches and the settings screen through the real user interface, and checks what is
 * shown against what ends up on disk. A photo test calls Start once, then GetCaught from the menu,
 * which ends on the photo screen. SkipPhoto goes on to the game-over screen, and its restart
 * button leads back to a menu from which GetCaught works again. Pictures are read back from the
 * test's data folder and compared with the pixels on screen.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Scenes.h"
#include "game/settings/SoundSettings.h"
#include "journeys/OutcomeTest.h"
#include "ui/screenshot/ScreenshotUIController.h"

#include <regex>

namespace tests {
namespace {

namespace fs = std::filesystem;
using enum EGameState;

constexpr auto kSave = "ScreenshotUIView.saveScreenshotButton", kMessage = "ScreenshotUIView.savedToGalleryText";
constexpr auto kSettings = "ScreenshotUIView.openPhineSettingsButton";
constexpr auto kRestart = "GameOverUIView.restartButton", kSkipByAd = "GameOverUIView.skipLevelByAds";

class PhotoJourney : public OutcomeTest {
protected:
    void Start(int segment, bool render) {
        StartAtLevel(1, segment);
        LaunchToMenu(render);
    }

    /// Plays from the menu, and walks into the heron's picture.
    void GetCaught() {
        game->Tap("MenuView.playButton");
        Until(PlayingHideMode);
        // A function rather than a fixed point, because the heron moves and turns while the player
        // walks towards the spot in front of it.
        const auto inFront = [&] { return HunterPosition() + Hunter().View()->Transform().Forward(); };
        SteerUntil(inFront, [&] { return State() != PlayingHideMode; });
        UntilScreen("ScreenshotUIView");
    }

    void SkipPhoto() const {
        game->Tap("ScreenshotUIView.skipButton");
        UntilScreen("GameOverUIView");
    }

    std::vector<fs::path> Album() const {
        // This form of the iterator throws if the folder is missing, so call it only after a save.
        // The order of the files is unspecified.
        return {fs::directory_iterator(data.Path() / "Pictures/Fen Lowe Pictures"), {}};
    }

    static Bitmap PhotoOnScreen() {
        const Image& image = Use<Scenes>().FindAll<ui::ScreenshotUIView>().at(0)->ScreenshotImage();
        // The cast is to a reference, so a photo that is not a RenderTexture throws instead of
        // giving null.
        return ReadPixels(dynamic_cast<const RenderTexture&>(*image.GetSprite()->GetTexture()));
    }
};

TEST_F(PhotoJourney, EachCaptureIsShownSavedAndShared) {
    Start(0, /*render=*/true);
    GetCaught();
    const Bitmap first = PhotoOnScreen();
    // With no wait between the taps, saves can fall within the same second, and still each must
    // give its own file.
    for (int saves = 0; saves < 3; ++saves)
        game->Tap(kSave);
    Wait(1);
    EXPECT_EQ(game->GetWidget(kMessage).GetText(), Translate("saved_to_gallery"));
    ASSERT_EQ(Album().size(), 3u);
    for (const fs::path& file : Album()) {
        // The time in the name goes down to seconds; the optional part allows a one-digit number
        // such as " (1)" after it.
        const std::regex name(R"(Picture_Fenlowe\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d( \(\d\))?\.png)");
        EXPECT_TRUE(std::regex_match(file.filename().string(), name)) << file;
        EXPECT_TRUE(Bitmap::Load(file).WithoutAlpha().pixels == first.WithoutAlpha().pixels);
    }

    game->Tap("ScreenshotUIView.shareButton");
    // JPEG is lossy, so only the width of the shared copy is compared, not its pixels.
    EXPECT_EQ(Bitmap::Load(data.Path() / "Cache/Fen Lowe.jpg").width, first.width);
    EXPECT_TRUE(std::ranges::any_of(game->TakeLog(), [](const std::string& line) {
        return line.find("Share Sheet was closed. Result code: Done") != std::string::npos;
    }));

    SkipPhoto();
    game->Tap(kRestart);
    UntilMenu();
    GetCaught();
    EXPECT_FALSE(game->FindWidget(kMessage));
    EXPECT_FALSE(PhotoOnScreen().pixels == first.pixels);
    game->Tap(kSave);
    game->Step(2);
    // Three files from the first photo and one from the second.
    EXPECT_EQ(Album().size(), 4u);
}

TEST_F(PhotoJourney, AnAlbumThatCannotBeWrittenSaysSo) {
    data.Write("Pictures", "A file is in the folder's way");
    Start(0, /*render=*/true);
    GetCaught();
    // The button must be absent before the failed save, or finding it afterwards would prove
    // nothing.
    EXPECT_FALSE(game->FindWidget(kSettings));
    game->Tap(kSave);
    Wait(1);
    Shot("photo_not_saved");
    EXPECT_EQ(game->GetWidget(kMessage).GetText(), Translate("saving_failed"));
    EXPECT_TRUE(game->CanTap(kSettings));

    // Continue clears the message, but the way to the settings stays for the rest of the run.
    SkipPhoto();
    game->Tap(kRestart);
    UntilMenu();
    GetCaught();
    EXPECT_FALSE(game->FindWidget(kMessage));
    EXPECT_TRUE(game->CanTap(kSettings));
}

TEST_F(PhotoJourney, RestartWaitsForTheVideoAndReplaysTheSegmentWithoutItsCoins) {
    Start(1, /*render=*/false);
    GetCaught();
    Resolve<IMoneyState>().AddToReward(3);
    SkipPhoto();
    // Measured before the video is asked for, so that the same spot can be pressed while the
    // request is pending.
    const Rect restart = PlaceOf(kRestart);
    Network().SetFault(EAdFault::Stalls);
    game->Tap(kSkipByAd);
    Poke(restart);
    Wait(2);
    EXPECT_EQ(State(), GameOver);

    Network().SetFault(EAdFault::None);
    // Closing the video early earns no skip, so the match below replays segment 1.
    CloseAd();
    EXPECT_FALSE(game->CanTap(kSkipByAd));
    Poke(restart);
    Poke(restart);
    EXPECT_EQ(UntilMenu(), 0);
    EXPECT_EQ(Progress(), std::pair(1, 1));
    EXPECT_EQ(Balance() + CoinsOfMatch(), 0u);
}

TEST_F(PhotoJourney, AVideoSkipsTheLostSegmentAndPaysNothing) {
    Start(2, /*render=*/false);
    GetCaught();
    SkipPhoto();
    game->Tap(kSkipByAd);
    WatchVideo();
    EXPECT_EQ(UntilMenu(), 0);
    // The second launch shows that the skip was saved. Segment 2 is the last of level 1, so the
    // next is level 2, segment 0.
    LaunchToMenu();
    EXPECT_EQ(Progress(), std::pair(2, 0));
    EXPECT_EQ(Balance(), 0u);
}

using SettingsJourney = OutcomeTest;

TEST_F(SettingsJourney, SoundMusicAndLanguageSwitchAtOnceAndSurviveARestart) {
    const auto volumes = [&] {
        // Looked up on each call, so that it also works after the second launch. A channel reads 0
        // when on and -80 when off.
        const AudioMixer& mixer = Resolve<SoundSettings>().GetAudioMixer();
        return std::pair(mixer.GetFloat("SoundsVolume"), mixer.GetFloat("MusicVolume"));
    };
    const auto open = [&] {
        game->TapWhenReady("MenuView.settingsButton", kSoon);
        UntilScreen("SettingsUIView");
    };
    StartAtLevel(1);
    LaunchToMenu();
    EXPECT_EQ(volumes(), std::pair(0.f, 0.f));
    open();
    game->Tap("SettingsUIView.musicToggle");
    EXPECT_EQ(volumes(), std::pair(0.f, -80.f));

    // On a second visit, each tap still acts once.
    game->Tap("SettingsUIView.closeButton");
    UntilScreen("MenuView");
    open();
    // If reopening the screen had doubled the handlers, one tap would switch the sounds off and on
    // again, and they would read 0.
    game->Tap("SettingsUIView.soundsToggle");
    game->Tap("SettingsUIView.localizationButton");
    EXPECT_EQ(volumes(), std::pair(-80.f, -80.f));
    EXPECT_EQ(Translate("settings"), "Настройки");

    LaunchToMenu();
    EXPECT_EQ(volumes(), std::pair(-80.f, -80.f));
    open();
    EXPECT_EQ(game->GetWidget("SettingsUIView.localizationText").GetText(), "ru");
    game->Tap("SettingsUIView.soundsToggle");
    EXPECT_EQ(volumes(), std::pair(0.f, -80.f));
}

} // namespace
} // namespace tests
