/*
 * Ticks behaviour trees made of scripted leaves and checks which nodes run in each tick and what
 * the tree answers. A Do leaf wraps a function, and Scripted makes one that adds its name to a
 * shared string, so "bd" tells both the nodes of a tick and their order. The wait test steps the
 * engine before each tick, because a wait counts game time.
 */
#include "engine/behaviour/BehaviourTree.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace behaviour;
using enum ETaskStatus;

struct Do final : BehaviourNode {
    Do(std::string name, std::function<ETaskStatus()> update)
        : BehaviourNode(std::move(name)), action(std::move(update)) {}
    ETaskStatus Update() override { return action(); }

    std::function<ETaskStatus()> action;
};

class BehaviourTreeTest : public testing::Test {
protected:
    /// Gives these results in turn, and the last one from then on.
    BehaviourNodePtr Scripted(std::string name, std::vector<ETaskStatus> results) {
        // The turn lives in the lambda itself, hence mutable. There must be at least one result,
        // since the last index is size - 1.
        return Action<Do>(name, [this, name, results, turn = std::size_t{0}]() mutable {
            ran += name;
            return results[std::min(turn++, results.size() - 1)];
        });
    }

    Engine engine{{.logToConsole = false}};
    std::string ran;
};

TEST_F(BehaviourTreeTest, ResumesAtTheRunningChildAndStartsOverAfterAResult) {
    BehaviourTree tree(Sequence({
        Selector(
            {Scripted("a", {Failure}), Scripted("b", {Continue, Success, Success, Failure}), Scripted("c", {Failure})}),
        Scripted("d", {Continue, Failure, Success}),
        Scripted("e", {Success}),
    }));
    // In tick 2 b succeeds, which settles the selector, and d continues, so tick 3 asks d alone.
    // Its failure ends the pass, and tick 4 begins at a again.
    const std::pair<const char*, ETaskStatus> ticks[]{
        {"ab", Continue}, {"bd", Continue}, {"d", Failure}, {"abde", Success}, {"abc", Failure}};
    for (const auto& [nodes, status] : ticks) {
        EXPECT_EQ(tree.Tick(), status) << nodes;
        EXPECT_EQ(std::exchange(ran, ""), nodes);
    }
}

TEST_F(BehaviourTreeTest, AWaitCountsGameTimeAfreshInEveryPass) {
    BehaviourTree tree(Sequence({Scripted("a", {Success}), Wait(0.25f)}));
    const auto framesOfAPass = [&] {
        int frames = 0;
        do {
            // Sixteenths of a second are exact in binary, so 0.25 s takes 4 frames, or 8 at half
            // speed. At scale 0 only the cap of 100 ends the loop.
            engine.Step(0.0625f);
        } while (++frames < 100 && tree.Tick() == Continue);
        return frames;
    };
    EXPECT_EQ(framesOfAPass(), 4);
    SetTimeScale(0.5f);
    EXPECT_EQ(framesOfAPass(), 8);
    SetTimeScale(0);
    EXPECT_EQ(framesOfAPass(), 100);
    EXPECT_EQ(tree.CurrentNodeName(), "wait");
}

TEST_F(BehaviourTreeTest, ANodeMayDropItsOwnTree) {
    std::unique_ptr<BehaviourTree> tree;
    const auto drop = [&] {
        // Destroys the tree in the middle of its own Tick, which must still go on to a.
        tree.reset();
        return Success;
    };
    tree = std::make_unique<BehaviourTree>(Sequence({Action<Do>("drop", drop), Scripted("a", {Success})}));
    EXPECT_EQ(tree->Tick(), Success);
    EXPECT_EQ(ran, "a");
}

} // namespace
} // namespace engine
