/*
 * Drives the app state service, the typed async machine and the synchronous holder through real
 * transitions and checks the order of their callbacks. Recorder handlers and holder subscriptions
 * append to one journal string, so a single comparison covers both which callbacks ran and when.
 * The fixture builds a new container and registers both recorders before each test.
 */
#include "engine/async/Wait.h"
#include "framework/states/AppStateService.h"
#include "framework/states/AsyncTypedStateMachine.h"
#include "framework/states/StateHolder.h"
#include "support/EngineTest.h"

namespace {

using namespace framework;
using namespace testing;
using tests::ErrorOf;

/// Writes its steps into the container's journal, and takes a frame to enter.
template <char kName>
struct Recorder final : IAppState {
    void Inject(std::string& steps) { journal = &steps; }
    // Records its mark before suspending, so a change stays in progress for a frame and tests can
    // issue competing requests. A failure is thrown after that wait and surfaces when the task is
    // awaited.
    Task<> OnEnterAsync() override {
        *journal += {'+', kName};
        co_await NextFrame();
        if (fails)
            throw Error("Tripped");
    }
    Task<> OnExitAsync() override { return *journal += {'-', kName}, Task<>(); }
    Task<> OnPostEnterAsync() override { return *journal += {'=', kName}, next ? next() : Task<>(); }

    std::string* journal = nullptr;
    bool fails = false;
    // Its task is returned from post-enter, so awaiting the first change also waits for the one
    // chained here.
    std::function<Task<>()> next;
};
using A = Recorder<'a'>;
using B = Recorder<'b'>;

enum class EDoor { Shut, Open, Gone };

class StateMachinesTest : public tests::EngineTest {
protected:
    StateMachinesTest() {
        ContainerBuilder builder;
        builder.RegisterInstance(journal);
        builder.Register<AppStateService>().As<IAppStateService>();
        container = builder.Build();
        app = &container->Resolve<IAppStateService>();
        app->RegisterState(std::make_unique<A>());
        app->RegisterState(std::make_unique<B>());
    }

    // Declared before the container so that it is destroyed after it; the handlers keep a raw
    // pointer to this string.
    std::string journal;
    std::shared_ptr<Container> container;
    IAppStateService* app;
};

TEST_F(StateMachinesTest, RequestsAreDroppedDuringAChangeButNotDuringPostEnter) {
    const Task<> first = app->GoToStateAsync<A>([&](A& a) { a.next = [&] { return app->GoToStateAsync<B>(); }; });
    // The first change is still waiting in A's enter, so this request completes at once without
    // effect, and the Try variant reports false.
    EXPECT_TRUE(app->GoToStateAsync<B>().IsDone());
    EXPECT_FALSE(app->TryGoToStateAsync<B>().Result());
    Await(first);
    EXPECT_EQ(journal, "+a=a-a+b=b");
    EXPECT_THAT(LogLines(), ElementsAre("App state -> Recorder<'a'>", "App state -> Recorder<'b'>", _));
}

TEST_F(StateMachinesTest, AFailedChangeDoesNotBlockTheNext) {
    EXPECT_THAT(ErrorOf([&] { app->RegisterState(std::make_unique<A>()); }), StartsWith("Already contains handler"));
    EXPECT_THAT(ErrorOf([&] { Await(app->GoToStateAsync<Recorder<'z'>>()); }), StartsWith("Can't find state handler"));
    EXPECT_EQ(ErrorOf([&] { Await(app->GoToStateAsync<A>([](A& a) { a.fails = true; })); }), "Tripped");
    EXPECT_TRUE(Await(app->TryGoToStateAsync<B>()));
}

TEST_F(StateMachinesTest, TheTypedMachineFinishesACustomChangeLikeAnyOtherAndRecoversFromFailure) {
    struct Slam final : IAsyncStateTranzition {
        // Replaces the exit and enter callbacks for its pair of states: going back adds only "=a"
        // to "-a+b=b", with no "-b" or "+a".
        Task<> DoTranzition() override { return NextFrame(); }
    };
    DiAsyncTypedStateMachine<EDoor> door(*container, EDoor::Shut);
    door.AttachStateHandler(EDoor::Shut, std::make_shared<A>());
    door.AttachStateHandler(EDoor::Open, std::make_shared<B>());
    door.AttachCustomTranzition(EDoor::Open, EDoor::Shut, std::make_shared<Slam>());
    EXPECT_EQ(ErrorOf([&] { door.ThrowIfStateMissing(); }), "Cant'f find state handler for Gone");
    EXPECT_EQ(ErrorOf([&] { Await(door.GoToPrevStateAsync()); }), "No prev state found");

    const Task<> opening = door.GoToStateAsync(EDoor::Open);
    // Unlike the app service, which drops a request made mid-change, this machine throws.
    EXPECT_EQ(ErrorOf([&] { Await(door.GoToPrevStateAsync()); }), "Attempt to change state while in tranzition");
    Await(opening);
    Await(door.GoToPrevStateAsync());
    EXPECT_EQ(door.State().Value(), EDoor::Shut);
    EXPECT_EQ(journal, "-a+b=b=a");

    EXPECT_EQ(ErrorOf([&] { Await(door.GoToStateAsync(EDoor::Gone)); }), "Can't find state handler for Gone");
    door.AttachEmptyStateHandler(EDoor::Gone);
    Await(door.GoToStateAsync(EDoor::Gone));
    EXPECT_EQ(door.State().Value(), EDoor::Gone);
}

TEST_F(StateMachinesTest, TheHolderSignalsEveryMoveAndGoesBackNoFurtherThanItsStart) {
    StateHolder<int> holder(1);
    holder.OnExitState().Subscribe([&](int state) { journal += fmt::format("-{}", state); });
    holder.OnEnterState().Subscribe([&](int state) { journal += fmt::format("+{}", state); });
    holder.GoToState(2);
    // Re-entering the current state still signals and adds history: the moves give "-1+2" and
    // "-2+2", the steps back "-2+2" and "-2+1", and the third step back is silent.
    holder.GoToState(2);
    for (int back = 0; back < 3; ++back)
        holder.GoToPrevState();
    EXPECT_EQ(journal, "-1+2-2+2-2+2-2+1");
}

} // namespace
