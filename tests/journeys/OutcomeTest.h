#pragma once

#include "game/saves/MoneyState.h"
#include "game/saves/ProfileState.h"
#include "services/AdsTest.h"

namespace tests {

/// A journey through the screens around a match.
class OutcomeTest : public AdsTest {
protected:
    static constexpr int kSoon = 600; // Frames.

    std::uint32_t Balance() const { return Resolve<IMoneyState>().Money().Value(); }
    std::uint32_t CoinsOfMatch() const { return Resolve<IMoneyState>().MoneyCollectedOnLevel().Value(); }
    /// The level, and the segments of it that are won.
    std::pair<int, int> Progress() const {
        const IProfileState& profile = Resolve<IProfileState>();
        return {profile.CurrentLevel().Value(), profile.CountVictoriesOnLevel().Value()};
    }

    void UntilScreen(const std::string& name, int maxFrames = kSoon) const {
        game->Until(name, [&] { return game->ScreenName() == name; }, maxFrames);
    }

    /// Returns how many interstitials had to be closed on the way. Nothing else is touched.
    int UntilMenu() const {
        const auto isInterstitialUp = [&] { return Network().Showing() == EAdFormat::Interstitial; };
        for (int interstitials = 0;; ++interstitials) {
            game->Until("the menu", [&] { return isInterstitialUp() || game->CanTap("MenuView.playButton"); }, kSoon);
            if (!isInterstitialUp())
                return interstitials;
            CloseAd();
        }
    }

    void WatchVideo() const {
        game->Until("the end of the video", [&] { return Network().IsRewardEarned(); }, kSoon);
        CloseAd();
    }

    /// A finger comes down where that widget is, whether or not it takes touches.
    void Poke(Rect place) const {
        game->Down(place.Center());
        game->Up();
    }
    Rect PlaceOf(std::string_view widget) const { return game->GetWidget(widget).rect; }
};

} // namespace tests
