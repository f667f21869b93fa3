/*
 * Reads a controller's states, conditions and transitions from data and checks that the names in
 * them refer to something. Conditions are parsed from short strings into a parameter, a direction
 * and a threshold. The checks at the end matter to the animator, which starts in the first state
 * and looks up transition targets and parameters by name while it runs.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"

#include <sstream>

namespace engine {

void AnimatorController::State::Describe(Fields& fields) {
    fields.Required("name", name);
    fields("clip", clip);
    fields("speed", speed, limits::kFactor);
    fields("speedParameter", speedParameter);
}

AnimatorController::Condition AnimatorController::Condition::FromData(const DataNode& node) {
    const std::string& text = node.AsString();
    // Without a space the text is only a name, perhaps with a leading "!". The threshold stays at
    // 0.5, so a bool held as 1 satisfies "Name" and one held as 0 satisfies "!Name".
    if (text.find(' ') == std::string::npos)
        return text.starts_with('!') ? Condition{text.substr(1), false} : Condition{text};

    Condition condition;
    char sign = 0;
    std::istringstream words(text);
    // The sign is a single character, so in "Speed >= 1" the number would start at "=" and fail.
    // The end check refuses anything after the number, as in "Speed > 1 x".
    if (!(words >> condition.parameter >> sign >> condition.threshold) || !words.eof() || (sign != '<' && sign != '>'))
        node.Fail(R"(expected "Name", "!Name", "Name > 1" or "Name < 1")");
    // A float is a speed-up, as a state's speed parameter is, and a bool or a trigger is held as 0 or 1.
    if (!limits::kFactor.Admits(condition.threshold))
        node.Fail(fmt::format("expected a threshold that is {}, found {:.40}", limits::kFactor.Describe(), text));
    // Both comparisons are strict: a value equal to the threshold satisfies neither direction.
    condition.above = sign == '>';
    return condition;
}

void AnimatorController::Transition::Describe(Fields& fields) {
    fields("from", from);
    fields.Required("to", to);
    fields("when", when);
    fields("atEnd", atEnd);
    fields("fade", fade, limits::kSeconds);
}

bool AnimatorController::Transition::Leaves(const std::string& state) const {
    // With no list, a transition can't restart the state it leads to. A state that is listed may
    // be the target itself, and then it can.
    return from.empty() ? state != to : std::ranges::find(from, state) != from.end();
}

void AnimatorController::Describe(Fields& fields) {
    fields("parameters", parameters);
    fields.Required("states", states);
    fields("transitions", transitions);
    fields("clips", clips);
}

void AnimatorController::Validate() const {
    const auto requireState = [this](const std::string& name) {
        Require(std::ranges::find(states, name, &State::name) != states.end(), "states", "a state called " + name);
    };
    const auto requireParameter = [this](const std::string& name) {
        Require(parameters.contains(name), "parameters", "a parameter called " + name);
    };

    // The animator takes the first state without looking whether there is one.
    Require(!states.empty(), "states", "at least one");
    for (const State& state : states)
        if (!state.speedParameter.empty())
            requireParameter(state.speedParameter);
    // Clip names are not checked here, because a state may use a clip that belongs to the
    // animator. Its own Validate looks those up.
    for (const Transition& transition : transitions) {
        requireState(transition.to);
        std::ranges::for_each(transition.from, requireState);
        std::ranges::for_each(transition.when, requireParameter, &Condition::parameter);
    }
}

} // namespace engine
