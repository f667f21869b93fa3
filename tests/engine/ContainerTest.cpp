/*
 * Builds containers out of small animal, zoo and keeper types and checks what gets created, in
 * which order it runs and when it ends. Registrations go into a ContainerBuilder, Build turns them
 * into a container, and Resolve hands out the objects. An Animal writes its steps, from initialize
 * to destroy, into a shared Diary, so a test can compare whole sequences of lines. The last test
 * does the same through LifetimeScope components in a scene.
 */
#include "engine/di/LifetimeScope.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Diary {
    std::vector<std::string> lines;
    // Leaves the diary empty, so the next check sees just the lines written since this one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

struct IAnimal {
    virtual ~IAnimal() = default;
    virtual std::string Name() const = 0;
};

// Each letter makes a type of its own, so several animals can be registered side by side and still
// be resolved one by one.
template <char kLetter>
struct Animal final : IInitializable, IStartable, IAsyncStartable, ITickable, IDisposable, IAnimal {
    explicit Animal(Diary& shared) : diary(shared) {}
    ~Animal() override { Note("destroy"); }

    std::string Name() const override { return {kLetter}; }
    void Initialize() override { Note("initialize"); }
    void Start() override { Note("start"); }
    Task<> StartAsync() override { co_return Note("async"); }
    void Tick() override { Note("tick"); }
    void Dispose() override { Note("dispose"); }
    void Note(const char* event) { diary.lines.push_back(Name() + " " + event); }

    Diary& diary;
};

// Its constructor mixes a given argument with a single service, a list of services and the
// container itself. It keeps references to the last three, so it must not be used once they are
// gone.
struct Zoo {
    Zoo(std::string title, const IAnimal& last, const std::vector<IAnimal*>& all, Container& from)
        : name(std::move(title)), newest(last), animals(all), container(from) {}

    std::string name;
    const IAnimal& newest;
    const std::vector<IAnimal*>& animals;
    Container& container;
};

struct Keeper {
    Keeper(Zoo& workplace, int years) : zoo(workplace), age(years) {}
    // Runs after the constructor, so diary is null until then. The tests never call it: the
    // container does.
    void Inject(Diary& shared) { diary = &shared; }

    Zoo& zoo;
    int age;
    Diary* diary = nullptr;
};

// Hen and Egg need each other in their constructors, so neither can ever be created first.
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

class ContainerTest : public tests::EngineTest {
protected:
    // Registers the fixture's own diary, not a copy, so lines written by injected animals show up
    // here.
    ContainerTest() { builder.RegisterInstance(diary); }
    // The engine stops here, while the diary still exists. Members are destroyed only after this
    // body, and whatever ends with the engine may still write a line.
    ~ContainerTest() override { StopEngine(); }

    Diary diary;
    ContainerBuilder builder;
};

TEST_F(ContainerTest, DeducesServicesListsAndGivenArguments) {
    // Keeper comes before the Zoo it needs: the order of registration doesn't matter, since
    // dependencies are looked up on Resolve. The 41 fills the int parameter, and the Zoo comes
    // from the container.
    builder.Register<Keeper>(41);
    builder.Register<Zoo>("Fen");
    builder.Register<Animal<'a'>>().As<IAnimal>();
    builder
        .RegisterFactory<Animal<'b'>>(
            [](Container& from) { return std::make_unique<Animal<'b'>>(from.Resolve<Diary>()); })
        .As<IAnimal>()
        .AsSelf();
    const auto container = builder.Build();

    const Keeper& keeper = container->Resolve<Keeper>();
    EXPECT_EQ(keeper.age, 41);
    EXPECT_EQ(keeper.diary, &diary);
    EXPECT_EQ(&keeper.zoo, &container->Resolve<Zoo>());
    EXPECT_EQ(keeper.zoo.name, "Fen");
    EXPECT_EQ(&keeper.zoo.container, container.get());
    // Of several registrations for IAnimal, a single reference gets the last one, while the list
    // holds them all in the order of registration.
    EXPECT_EQ(&keeper.zoo.newest, &container->Resolve<Animal<'b'>>());
    ASSERT_EQ(keeper.zoo.animals.size(), 2);
    EXPECT_EQ(keeper.zoo.animals[0]->Name() + keeper.zoo.animals[1]->Name(), "ab");
    // As<IAnimal>() alone hides the concrete type; b can be resolved by its own type because of
    // AsSelf().
    EXPECT_EQ(container->TryResolve<Animal<'a'>>(), nullptr);
}

TEST_F(ContainerTest, ARegisteredListIsHandedOverItself) {
    const auto list = std::make_shared<std::vector<IAnimal*>>();
    builder.RegisterInstance(list);
    builder.Register<Animal<'a'>>().As<IAnimal>();
    builder.Register<Zoo>("Fen");
    // The container lives only to the end of this statement, but the address is that of the list,
    // which the test still holds.
    EXPECT_EQ(&builder.Build()->Resolve<Zoo>().animals, list.get());
}

TEST_F(ContainerTest, EntryPointsRunInOrderAndEndInReverseOrderOfCreation) {
    builder.Register<Animal<'a'>>();
    builder.Register<Animal<'b'>>();
    builder.Register<Animal<'c'>>().WithoutEntryPoints();
    // The callback runs before any Initialize and resolves b, so b is created before a, though a
    // was registered first.
    builder.RegisterBuildCallback([](Container& built) { built.Resolve<Animal<'b'>>().Note("callback"); });
    auto container = builder.Build();
    EXPECT_THAT(diary.Take(), ElementsAre("b callback", "a initialize", "b initialize"));

    // Without entry points c is created only now, as the last one. It never starts or ticks, yet
    // it is disposed of with the others.
    container->Resolve<Animal<'c'>>();
    Step();
    EXPECT_THAT(diary.Take(), ElementsAre("a start", "b start", "a async", "b async", "a tick", "b tick"));
    Step();
    EXPECT_THAT(diary.Take(), ElementsAre("a tick", "b tick"));

    container.reset();
    Step();
    // Created as b, a, c, they end as c, a, b. All are disposed of before the first is destroyed,
    // so a Dispose can still use the other objects.
    EXPECT_THAT(diary.Take(),
                ElementsAre("c dispose", "a dispose", "b dispose", "c destroy", "a destroy", "b destroy"));
}

TEST_F(ContainerTest, ATickableMayDropItsOwnContainer) {
    struct Quitter final : ITickable {
        explicit Quitter(std::shared_ptr<Container>* last) : owner(last) {}
        void Tick() override {
            (*owner)->Dispose();
            // Drops the last owner of the container while the container's own tick is running.
            // Quitter is registered first, so the animal's tick would come next, and it must not
            // come any more.
            owner->reset();
        }
        std::shared_ptr<Container>* owner;
    };
    std::shared_ptr<Container> container;
    // The pointer is handed over while the container is still empty; it is filled by the time of
    // the first tick.
    builder.Register<Quitter>(&container);
    builder.Register<Animal<'a'>>();
    container = builder.Build();
    Step();
    EXPECT_THAT(diary.lines, ElementsAre("a initialize", "a start", "a async", "a dispose", "a destroy"));
}

TEST_F(ContainerTest, AChildAddsToItsParentAndEndsAlone) {
    builder.Register<Animal<'a'>>().As<IAnimal>().WithoutEntryPoints();
    const auto parent = builder.Build();
    ContainerBuilder childBuilder;
    childBuilder.Register<Animal<'b'>>().As<IAnimal>().WithoutEntryPoints();
    auto child = childBuilder.Build(parent);

    EXPECT_EQ(child->Resolve<IAnimal>().Name(), "b");
    // The child's list takes in the parent's animals, and those come first, whereas a single
    // IAnimal is the child's own.
    EXPECT_EQ(child->Resolve<std::vector<IAnimal*>>().front(), &parent->Resolve<IAnimal>());
    child.reset();
    EXPECT_THAT(diary.lines, ElementsAre("b dispose", "b destroy"));
}

TEST_F(ContainerTest, ErrorsNameTheChain) {
    builder.Register<Keeper>(41);
    builder.Register<Zoo>("Fen");
    builder.Register<Hen>();
    builder.Register<Egg>();
    const auto container = builder.Build();

    // Build has succeeded in spite of the gaps; only Resolve finds that nothing provides IAnimal.
    EXPECT_THAT([&] { container->Resolve<Keeper>(); },
                ThrowsMessage<ResolutionError>(HasSubstr("(Keeper -> Zoo -> IAnimal)")));
    // TryResolve answers null for a service that isn't registered, but a registered one that can't
    // be built still throws.
    EXPECT_THAT([&] { container->TryResolve<Hen>(); },
                ThrowsMessage<ResolutionError>(HasSubstr("(Hen -> Egg -> Hen)")));
}

TEST_F(ContainerTest, AScopeUnderTheGlobalParentInjectsItsHierarchyFromIt) {
    struct RootScope final : LifetimeScope {
        explicit RootScope(Diary& shared) : diary(shared) {}
        // std::ref passes the diary itself on, as no Diary is registered in this scope.
        void Configure(ContainerBuilder& own) override { own.Register<Animal<'a'>>(std::ref(diary)).As<IAnimal>(); }
        Diary& diary;
    };
    struct View final : Component, Injectable<View> {
        void Inject(IAnimal& service) { animal = &service; }
        IAnimal* animal = nullptr;
    };
    auto& root = CreateObject("Root").AddComponent<RootScope>(diary);
    root.BecomeGlobalParent();
    auto& scope = CreateObject("Screen").AddComponent<LifetimeScope>();
    auto& view = scope.Owner().AddChild("View").AddComponent<View>();
    // Injection must reach inactive objects too.
    view.Owner().SetActive(false);
    InjectHierarchy(scope.GetContainer(), scope.Owner());
    EXPECT_FALSE(root.HasParent());
    EXPECT_TRUE(scope.HasParent());
    ASSERT_EQ(view.animal, &root.GetContainer().Resolve<IAnimal>());

    root.Owner().Destroy();
    Step();
    // The animal is disposed of but not yet destroyed: the scope below still keeps its parent
    // container alive, so the view's pointer doesn't dangle. Its memory goes when that scope ends.
    EXPECT_EQ(diary.lines.back(), "a dispose");
    EXPECT_EQ(LifetimeScope::GlobalParent(), nullptr);
    scope.Owner().Destroy();
    Step();
    EXPECT_EQ(diary.lines.back(), "a destroy");
}

} // namespace
} // namespace engine
