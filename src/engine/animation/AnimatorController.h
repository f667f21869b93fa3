#pragma once

#include "engine/animation/AnimationClip.h"

#include <map>
#include <memory>
#include <optional>

namespace engine {

enum class EParameter { Float, Bool, Trigger };

/// The states of an Animator and the rules for moving between them. The first state is where it begins.
struct AnimatorController {
    struct State {
        std::string name;
        std::string clip; ///< Empty for the clip of the state's own name.
        float speed = 1;
        std::string speedParameter; ///< A float that multiplies the speed.

        void Describe(Fields& fields);
    };

    /// In data: "Waving", "!IsWalking", "Speed > 0.1" or "Speed < 0.1".
    struct Condition {
        std::string parameter;
        bool above = true;
        float threshold = 0.5f; ///< Bools and triggers are held as 0 and 1.

        static constexpr bool kHoldsNumbers = false;
        static Condition FromData(const DataNode& node);
        bool HoldsFor(float value) const { return above ? value > threshold : value < threshold; }
    };

    struct Transition {
        std::vector<std::string> from; ///< Empty for every state but `to`.
        std::string to;
        std::vector<Condition> when; ///< All must hold. Taking the transition uses up its triggers.
        bool atEnd = false; ///< Also waits until the fade would finish with the clip.
        float fade = 0.15f; ///< Seconds.

        void Describe(Fields& fields);
        bool Leaves(const std::string& state) const;
    };

    std::map<std::string, EParameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions; ///< The first that applies is taken.
    std::vector<std::shared_ptr<const AnimationClip>> clips; ///< Beside those of the model.

    void Describe(Fields& fields);
    void Validate() const;
};

} // namespace engine
