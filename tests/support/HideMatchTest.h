#pragma once

#include "engine/assets/Assets.h"
#include "engine/window/Screen.h"
#include "game/holders/HunterDataHolder.h"
#include "game/holders/LevelDataHolder.h"
#include "game/holders/PlayerDataHolder.h"
#include "game/holders/ScreenshotDataHolder.h"
#include "game/models/GameProcessModel.h"
#include "game/models/HunterModel.h"
#include "game/models/LevelModel.h"
#include "playtest/Steering.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

namespace tests {

/// A test of one hide-mode match. With FENLOWE_SHOTS set to a folder, it saves pictures of its moments there.
class HideMatchTest : public GameTest {
protected:
    /// Taps Play on that segment and runs until that state has been entered.
    void PlayUntil(game::EGameState state, int level = 1, int segment = 0) {
        StartAtLevel(level, segment);
        LaunchToMenu(TakesShots());
        game->Tap("MenuView.playButton");
        Until(state);
    }
    /// Taps Play on the segment that the saved profile is at (a new one plays the tutorial) and runs until that state
    /// has been entered, closing each tutorial bubble as it comes, as a child who has read it would. With `render` it
    /// draws, as it always does when it saves pictures.
    void PlayPastTheBubblesUntil(game::EGameState state, bool render = false) {
        LaunchToMenu(render || TakesShots());
        game->Tap("MenuView.playButton");
        game->Until(engine::EnumName(state), [&] {
            if (game->CanTap("TutorialUIPopup.closePanel"))
                game->Tap("TutorialUIPopup.closePanel");
            return State() == state;
        });
    }
    int Until(game::EGameState state, int maxFrames = playtest::Session::kPatience) {
        return game->Until(engine::EnumName(state), [&] { return State() == state; }, maxFrames);
    }

    /// Changes one value in a shipped settings file. Call it before the launch.
    void Tune(const std::string& settings, const std::string& key, const nlohmann::json& value);

    game::EGameState State() const { return Resolve<game::IGameStateModel>().State().Value(); }
    game::IPlayerModel& Player() const { return *Resolve<game::IPlayerDataHolder>().PlayerModel(); }
    game::IHunterModel& Hunter() const { return *Resolve<game::IHunterDataHolder>().HunterModel(); }
    game::ILevelModel& Level() const { return *Resolve<game::ILevelDataHolder>().LevelModel(); }
    engine::Vector3 PlayerPosition() const { return Player().View()->Transform().Position(); }
    engine::Vector3 HunterPosition() const { return Hunter().View()->Transform().Position(); }

    /// Holds the joystick towards the place, round whatever is in the way, until the condition holds; then lets go.
    void SteerUntil(const std::function<engine::Vector3()>& place, const std::function<bool()>& isDone);
    /// The noises that the player makes from now on.
    const std::vector<game::NoiseData>& ListenToPlayer();

    bool TakesShots() const { return _shots != nullptr; }
    void Shot(const std::string& moment) const;
    /// The hunter's picture, or that one.
    void SavePhoto(const std::string& name, const engine::RenderTexture* photo = nullptr) const;

private:
    const char* _shots = std::getenv("FENLOWE_SHOTS");
    std::vector<game::NoiseData> _noises;
};

inline void HideMatchTest::Tune(const std::string& settings, const std::string& key, const nlohmann::json& value) {
    using namespace ::game;
    const std::string path = "settings/" + settings;
    nlohmann::ordered_json json = Use<Assets>().ReadJson(path).Json();
    json.at(key) = value;
    WriteAsset(path + ".json", json.dump());
}

inline void HideMatchTest::SteerUntil(const std::function<engine::Vector3()>& place,
                                      const std::function<bool()>& isDone) {
    for (int frame = 0; !isDone(); ++frame) {
        if (frame == playtest::Session::kPatience)
            throw engine::Error("Steering led nowhere");
        // Once there it keeps the finger down, and so paces on the spot.
        const engine::Vector3 position = playtest::World(*game).Steered()->Position();
        const engine::Vector3 way = playtest::Route(position, place()).After(0.35f) - engine::Flat(position);
        playtest::Steer(*game, engine::Normalized(way) == engine::kZero ? engine::kRight : way);
    }
    game->Up();
}

inline const std::vector<game::NoiseData>& HideMatchTest::ListenToPlayer() {
    using namespace ::game;
    _noises.clear();
    Player().MakeNoise().Subscribe([this](const NoiseData& noise) { _noises.push_back(noise); });
    return _noises;
}

inline void HideMatchTest::Shot(const std::string& moment) const {
    if (_shots)
        game->Shot(std::filesystem::path(_shots) / (moment + ".png"));
}

inline void HideMatchTest::SavePhoto(const std::string& name, const engine::RenderTexture* photo) const {
    using namespace ::game;
    if (!_shots)
        return;
    const auto png = ReadPixels(photo ? *photo : *Resolve<IScreenshotData>().GetRenderTexture()).EncodePng();
    std::ofstream(std::filesystem::path(_shots) / (name + ".png"), std::ios::binary)
        << std::string(png.begin(), png.end());
}

} // namespace tests
