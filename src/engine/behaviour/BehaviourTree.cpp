/*
 * Runs a tree of nodes that can spread their work over many ticks. Tick updates the root; a
 * composite passes the call to its current child and stays at that child while it continues, so
 * the next tick resumes there. A finished pass ends with a Reset from the root down.
 */
#include "engine/behaviour/BehaviourTree.h"

#include "engine/core/Time.h"

namespace engine {

namespace {

/// A sequence and a selector differ only in the result that moves them on to the next child.
class Composite final : public BehaviourNode {
public:
    Composite(std::string name, ETaskStatus movesOn, std::vector<BehaviourNodePtr> children)
        : BehaviourNode(std::move(name)), _movesOn(movesOn), _children(std::move(children)) {}

    ETaskStatus Update() override {
        // An empty composite returns this at once: a sequence succeeds, a selector fails.
        ETaskStatus status = _movesOn;
        while (_current < _children.size() && (status = _children[_current]->Update()) == _movesOn) {
            ++_current;
        }
        // Also brings the index back in range after the last child has moved it on, as Current()
        // indexes with it.
        if (status != ETaskStatus::Continue) {
            _current = 0;
        }
        return status;
    }

    void Reset() override {
        _current = 0;
        for (const BehaviourNodePtr& child : _children) {
            child->Reset();
        }
    }

    const BehaviourNode& Current() const override { return _children.empty() ? *this : _children[_current]->Current(); }

private:
    ETaskStatus _movesOn;
    std::vector<BehaviourNodePtr> _children;
    std::size_t _current = 0;
};

class TimedWait final : public BehaviourNode {
public:
    explicit TimedWait(float seconds) : BehaviourNode("wait"), _seconds(seconds) {}

    // With frames of 0.2 seconds, a wait of 0.5 continues at 0.2 and 0.4 and succeeds at 0.6. The
    // excess is dropped, and a wait of 0 succeeds in its first update.
    ETaskStatus Update() override {
        _elapsed += DeltaTime();
        if (_elapsed < _seconds) {
            return ETaskStatus::Continue;
        }
        Reset();
        return ETaskStatus::Success;
    }

    void Reset() override { _elapsed = 0; }

private:
    float _seconds;
    float _elapsed = 0;
};

} // namespace

ETaskStatus BehaviourTree::Tick() {
    // This copy keeps the nodes alive if one of them destroys the tree, so after Update no member
    // may be touched.
    const BehaviourNodePtr root = _root;
    const ETaskStatus status = root->Update();
    if (status != ETaskStatus::Continue) {
        // A composite that finishes clears only its own index; this also clears what its children
        // still hold.
        root->Reset();
    }
    return status;
}

namespace behaviour {

BehaviourNodePtr Sequence(std::string name, std::vector<BehaviourNodePtr> children) {
    return std::make_shared<Composite>(std::move(name), ETaskStatus::Success, std::move(children));
}

BehaviourNodePtr Sequence(std::vector<BehaviourNodePtr> children) {
    return Sequence("sequence", std::move(children));
}

BehaviourNodePtr Selector(std::string name, std::vector<BehaviourNodePtr> children) {
    return std::make_shared<Composite>(std::move(name), ETaskStatus::Failure, std::move(children));
}

BehaviourNodePtr Selector(std::vector<BehaviourNodePtr> children) {
    return Selector("selector", std::move(children));
}

BehaviourNodePtr Wait(float seconds) {
    return std::make_shared<TimedWait>(seconds);
}

} // namespace behaviour

} // namespace engine
