#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {

/// One game to advertise.
struct AdCreative {
    std::string name;
    std::string pitch; ///< A term.
    std::shared_ptr<const engine::Sprite> cover;
    engine::Color color = engine::kWhite;
    std::string storeURL;

    void Describe(engine::Fields& fields);
};

/// The widgets that present a creative, in an ad of any size.
class AdCard : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Present(const AdCreative& creative);
    /// The player asked for the advertised game's page.
    engine::Observable<> OnVisit() const { return _visit->OnClick(); }

private:
    engine::Ref<engine::Image> _backdrop, _cover;
    engine::Ref<engine::Text> _name, _pitch;
    engine::Ref<engine::Button> _visit;
};

/// The strip along the bottom. While it is up, every screen keeps clear of it.
class AdBanner final : public AdCard {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Widget> _strip;
};

/// An interstitial or a rewarded spot.
class Ad final : public AdCard {
public:
    /// How far it has run.
    struct Progress {
        float secondsLeft = 0; ///< Until it can be closed, or until the reward is earned.
        float share = 0; ///< Of that wait, from 1 down to 0.
        bool closable = false;
        bool rewards = false;
    };

    void Describe(engine::Fields& fields) override;

    void ShowProgress(const Progress& progress);
    engine::Observable<> OnClose() const { return _close->OnClick(); }

private:
    engine::Ref<engine::Button> _close;
    engine::Ref<engine::SceneObject> _countdown, _rewardPending, _rewardEarned;
    engine::Ref<engine::Text> _seconds;
    engine::Ref<engine::Image> _ring;
};

} // namespace platform
