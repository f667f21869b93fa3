#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class ETaskStatus { Success, Failure, Continue };

/// One node of a behaviour tree. The game's actions derive from it and override Update.
class BehaviourNode {
public:
    explicit BehaviourNode(std::string name) : _name(std::move(name)) {}
    virtual ~BehaviourNode() = default;

    /// For inspection only; need not be unique.
    const std::string& Name() const { return _name; }

    virtual ETaskStatus Update() = 0;

    /// Forgets a run that is under way.
    virtual void Reset() {}

    /// The node at which a run under way will resume: this one, unless it has children.
    virtual const BehaviourNode& Current() const { return *this; }

private:
    std::string _name;
};

using BehaviourNodePtr = std::shared_ptr<BehaviourNode>;

/// Runs its root once per tick, and starts a new pass after each success or failure.
class BehaviourTree {
public:
    explicit BehaviourTree(BehaviourNodePtr root) : _root(std::move(root)) {}

    /// A node may destroy this tree: the nodes live until the tick returns.
    ETaskStatus Tick();

    /// Abandons the pass under way.
    void Reset() { _root->Reset(); }

    /// The name of the leaf that the next tick begins with.
    const std::string& CurrentNodeName() const { return _root->Current().Name(); }

private:
    BehaviourNodePtr _root;
};

/// A tree is written as one expression: `Sequence("Catch", {Action<Grab>(hunter), Wait(2)})`.
namespace behaviour {

/// Runs its children in order until one fails, resuming at the child that was still running.
BehaviourNodePtr Sequence(std::string name, std::vector<BehaviourNodePtr> children);
BehaviourNodePtr Sequence(std::vector<BehaviourNodePtr> children);

/// Runs its children in order until one succeeds, resuming at the child that was still running.
BehaviourNodePtr Selector(std::string name, std::vector<BehaviourNodePtr> children);
BehaviourNodePtr Selector(std::vector<BehaviourNodePtr> children);

/// Continues until its updates add up to `seconds` of scaled frame time, then succeeds.
BehaviourNodePtr Wait(float seconds);

template <class Node, class... Arguments>
BehaviourNodePtr Action(Arguments&&... arguments) {
    return std::make_shared<Node>(std::forward<Arguments>(arguments)...);
}

} // namespace behaviour

} // namespace engine
