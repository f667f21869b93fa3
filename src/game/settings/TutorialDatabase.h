#pragma once

#include "game/Prelude.h"

namespace game {

/// What a bubble teaches.
enum class ETutorialStepType : std::int32_t {
    GettingReadyToHide,
    WaitToHide,
    CollectCoinsAndKeys,
    RescueCharacterAndFollow,
    YouCanPlayByWhoYouSave,
    SwipeToChooseCharacter,
};

/// One bubble.
struct TutorialStepData {
    ETutorialStepType Type = ETutorialStepType::GettingReadyToHide;
    std::string MessageLocalizationKey;

    void Describe(Fields& fields);
};

/// The texts of the tutorial bubbles.
class ITutorialDatabase {
public:
    virtual ~ITutorialDatabase() = default;
    virtual const std::vector<TutorialStepData>& TutorialStepDatas() const = 0;
    /// An empty record for a step that is not listed.
    virtual TutorialStepData GetStepByType(ETutorialStepType type) const = 0;
};

class TutorialDatabase final : public ITutorialDatabase {
public:
    const std::vector<TutorialStepData>& TutorialStepDatas() const override { return _tutorialStepDatas; }
    TutorialStepData GetStepByType(ETutorialStepType type) const override;

    void Describe(Fields& fields);

private:
    std::vector<TutorialStepData> _tutorialStepDatas;
};

} // namespace game
