#pragma once

#include "framework/utilities/Cooldown.h"
#include "game/flow/LevelTutorialChecker.h"
#include "game/models/GameProcessModel.h"
#include "services/advertising/AdvertisementService.h"

namespace services {

/// In which states and levels an ad that the player did not ask for may appear.
class IAdsForLevelChecker {
public:
    virtual ~IAdsForLevelChecker() = default;
    virtual bool CheckInterstitial(EGameState state) const = 0;
    virtual bool CheckBanner(EGameState state) const = 0;
};

class AdsForLevelChecker final : public IAdsForLevelChecker {
public:
    explicit AdsForLevelChecker(const ILevelTutorialChecker& levelTutorialChecker)
        : _levelTutorialChecker(levelTutorialChecker) {}

    bool CheckInterstitial(EGameState state) const override {
        return state != EGameState::Menu && !_levelTutorialChecker.IsLevelTutorial();
    }
    bool CheckBanner(EGameState state) const override {
        return state > EGameState::Menu && !_levelTutorialChecker.IsLevelTutorial();
    }

private:
    const ILevelTutorialChecker& _levelTutorialChecker;
};

/// Hears the current game state and every change of it, for the whole run.
class ANewSceneAdExecuteService : public IInitializable, public IDisposable {
public:
    void Initialize() override {
        _gameStateModel.State().Subscribe([this](EGameState state) { OnNewState(state); }).AddTo(_disposable);
    }
    void Dispose() override { _disposable.Dispose(); }

protected:
    explicit ANewSceneAdExecuteService(IGameStateModel& gameStateModel) : _gameStateModel(gameStateModel) {}

    virtual void OnNewState(EGameState state) = 0;

    IGameStateModel& _gameStateModel;
    Bag _disposable;
};

/// Keeps the banner up from the waiting phase to the end of a match.
class BannerAdExecuteService final : public ANewSceneAdExecuteService {
public:
    BannerAdExecuteService(IGameStateModel& gameStateModel, const IAdsForLevelChecker& adsForLevelChecker,
                           IAdvertisementService& advertisementService)
        : ANewSceneAdExecuteService(gameStateModel), _adsForLevelChecker(adsForLevelChecker),
          _advertisementService(advertisementService) {}

private:
    void OnNewState(EGameState state) override {
        if (_adsForLevelChecker.CheckBanner(state))
            _advertisementService.ShowBanner();
        else
            _advertisementService.HideBanner();
    }

    const IAdsForLevelChecker& _adsForLevelChecker;
    IAdvertisementService& _advertisementService;
};

} // namespace services
