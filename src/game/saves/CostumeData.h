#pragma once

#include "game/Enums.h"
#include "game/settings/Limits.h"

#include <string>

namespace game {

/// One costume and how far it is on the way to being owned.
struct CostumeData {
    EPlayerType playerType = EPlayerType::Main;
    std::int16_t id = 0; ///< 0 is no costume.
    bool isBought = false;
    int currentOpeningNonRewardedStep = 0;
    int maxOpeningSteps = 0;
    std::string hatObject{}; ///< The path of the hat's template; empty for none.

    bool IsOpened() const { return currentOpeningNonRewardedStep >= maxOpeningSteps; }
    int AllCurrentSteps() const { return currentOpeningNonRewardedStep; }
    void Open() {
        isBought = true;
        currentOpeningNonRewardedStep = maxOpeningSteps;
    }

    void Persist(auto& field) {
        field("PlayerType", playerType);
        field("ID", id, limits::kCount);
        field("IsBought", isBought);
        field("CurrentOpeningNonRewardedStep", currentOpeningNonRewardedStep, limits::kCount);
        field("MaxOpeningSteps", maxOpeningSteps, limits::kCount);
        field("HatObject", hatObject);
    }
    /// The catalogue uses the same keys as the saved file.
    void Describe(auto& fields) { Persist(fields); }
    bool operator==(const CostumeData&) const = default;
};

} // namespace game
