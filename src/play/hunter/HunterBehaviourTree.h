#pragma once

#include "engine/behaviour/BehaviourTree.h"
#include "play/hunter/Hunt.h"

namespace play {

/// The hunter's mind for one match: pick a goal, walk there, look, and throw away whatever he finds.
class HunterBehaviourTree {
public:
    explicit HunterBehaviourTree(Hunt hunt) : _hunt(std::move(hunt)) {}
    HunterBehaviourTree(const HunterBehaviourTree&) = delete;
    HunterBehaviourTree& operator=(const HunterBehaviourTree&) = delete;

    void Initialize();
    /// Does nothing before Initialize.
    void Tick() const;

private:
    Hunt _hunt;
    std::shared_ptr<BehaviourTree> _tree;
};

} // namespace play
