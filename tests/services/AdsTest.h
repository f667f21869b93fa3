#pragma once

#include "platform/ads/HouseAdNetwork.h"
#include "services/advertising/InterstitialAdExecuteService.h"
#include "support/HideMatchTest.h"

namespace tests {

using namespace services;

/// The real game with its house ads, and the ways to watch them.
class AdsTest : public HideMatchTest {
protected:
    HouseAdNetwork& Network() const { return Resolve<HouseAdNetwork>(); }
    IAdRewardedVideoWrapper& Video() const { return Resolve<IAdRewardedVideoWrapper>(); }

    void Wait(float seconds) const { game->Step(static_cast<int>(seconds * 60)); }

    /// Closes the ad that is up, and lets the game hear of it.
    void CloseAd() const {
        game->TapWhenReady("Ad.close");
        game->Step(2);
    }

    /// Asks for a video whose answers are added to `answers`.
    void AskForVideo() {
        Video().ShowRewardedVideo([this] { answers += "paid "; }, [this] { answers += "failed "; });
    }

    /// Tells those who follow the game state, without playing it out.
    void Announce(EGameState state) const { Resolve<IGameStateModel>().State().SetValue(state); }

    std::string answers;
};

} // namespace tests
