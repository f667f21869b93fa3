/*
 * Registers the objects of a match and builds the ordered list of services that the game's states
 * run. Install takes the builder and goes through the groups of bindings; the state services also
 * queue a callback each. When the container is built, those callbacks resolve the services, tell
 * each one its states and append it to one shared list. That list is registered as an instance
 * beside GameStateController, so the order of the lines in BindStateServices becomes behaviour,
 * while the other groups are plain bindings.
 */
#include "app/Prelude.h"
#include "engine/assets/Fields.h"
#include "framework/composition/ScriptableInstaller.h"
#include "framework/utilities/GameCamera.h"
#include "game/flow/GameOverService.h"
#include "game/flow/GameStateController.h"
#include "game/holders/BonusDataHolder.h"
#include "game/holders/DetectionCamerasDataHolder.h"
#include "game/holders/HidingBotDataHolder.h"
#include "game/holders/HunterDataHolder.h"
#include "game/holders/HunterGoalsDataHolder.h"
#include "game/holders/HunterProgressDataHolder.h"
#include "game/holders/LevelDataHolder.h"
#include "game/holders/PlayerDataHolder.h"
#include "game/holders/RoomDataHolder.h"
#include "game/holders/ScreenshotDataHolder.h"
#include "game/level/ActorServices.h"
#include "game/level/DisguisingObjectPositionFindingUtils.h"
#include "game/level/LevelConfigurationServices.h"
#include "game/models/CollectableFactory.h"
#include "game/models/GameProcessModel.h"
#include "play/bots/HidingBotSteps.h"
#include "play/detection/CameraDetectionService.h"
#include "play/detection/CameraServices.h"
#include "play/detection/Decoys.h"
#include "play/detection/SightingServices.h"
#include "play/hide/BonusReceiverZoneControlService.h"
#include "play/hide/HideModeServices.h"
#include "play/hide/KeysControlService.h"
#include "play/hide/OutcomeServices.h"
#include "play/hunter/HunterHideModeControllingService.h"
#include "play/seek/SeekModeServices.h"
#include "play/seek/SeekPreparationServices.h"
#include "play/tutorial/TutorialServices.h"
#include "play/waiting/IdleAnimationsControlService.h"
#include "ui/menu/CharacterChooshingService.h"
#include "ui/menu/MenuCameraService.h"

namespace app {

/// Everything that a match is made of.
class GameInstaller final : public AScriptableInstaller {
public:
    // Install passes this camera to BindPrefab, so the field has to be read from the data before
    // Install runs.
    void Describe(Fields& fields) override { fields.Required("gameCamera", _gameCamera); }

    void Install(ContainerBuilder& builder) override {
        // Must be set before BindStateServices, which reaches the builder through this member so
        // that its many lines needn't pass it along.
        _builder = &builder;
        BindFactories(builder);
        BindModels(builder);
        BindCamera(builder);
        BindStateServices();
        BindHidingBotSteps(builder);
        BindDataHolders(builder);
        BindUtils(builder);
    }

private:
    static void BindFactories(ContainerBuilder& builder) {
        builder.Register<CollectableFactory>().As<ICollectableFactory>();
    }

    static void BindModels(ContainerBuilder& builder) { builder.Register<GameProcessModel>().As<IGameStateModel>(); }

    void BindCamera(ContainerBuilder& builder) const {
        PrefabBindingExtensions::BindPrefab(builder, _gameCamera).As<IGameCamera>();
    }

    static void BindUtils(ContainerBuilder& builder) {
        builder.Register<DisguisingObjectPositionFindingUtils>()
            .As<IDisguisingObjectPositionFindingUtils, IResettable>();
    }

    // A state's services are entered in this order, each once the one before it is done.
    void BindStateServices() {
        using enum EGameState;
        // Has to exist before the first BindStateService, because each callback copies this
        // pointer when it is queued; made any later, the callbacks would hold null. A second
        // Install makes a new list and leaves the earlier container's list alone.
        _stateServices = std::make_shared<std::vector<IStateExecuteService*>>();

        // First for LevelConfiguration, so the clearing is entered before the level and the player
        // are spawned. Moved below them, it would come after their work.
        BindStateService<ClearDataHolders>(LevelConfiguration);
        BindStateService<LevelSpawnService>(LevelConfiguration).As<ILevelSpawnService>();
        BindStateService<OrdinaryPointsInitializationService>(LevelConfiguration)
            .As<IOrdinaryPointsInitializationService>();
        BindStateService<PlayerSpawnService>(LevelConfiguration).As<IPlayerSpawnService>();

        BindStateService<CharacterChooshingService>(Menu);
        BindStateService<MenuCameraService>(Menu).As<IMenuCameraService>();
        BindStateService<IdleAnimationsControlService>(Menu);

        BindStateService<HunterInitializeService>(WaitingForChoiceMode).As<IHunterInitializeService>();
        BindStateService<DetectionHuntersCamerasInitializtionService>(WaitingForChoiceMode)
            .As<IDetectionHuntersCameraInitializationService>();
        BindStateService<HidingBotInitializationService>(WaitingForChoiceMode).As<IHidingBotInitializationService>();
        BindStateService<MovingDogsToHunterService>(WaitingForChoiceMode).As<IMovingDogsToHunterService>();
        BindStateService<WaitingForChooseCameraService>(WaitingForChoiceMode).As<IWaitingForChooseCameraService>();
        BindStateService<WaitingForChooseModeOpenTimerWindowService>(WaitingForChoiceMode)
            .As<IOpenMainTimerWindowService>();
        BindStateService<CharacterDisguisingService>(WaitingForChoiceMode);

        BindStateService<OpenInputScreenService>(PreparingForHideMode);
        BindStateService<PreparingHideModeChangeStateService>(PreparingForHideMode);
        BindStateService<DetectionStaticCamerasInitializationService>(PreparingForHideMode)
            .As<IDetectionStaticCameraInitializationService>();
        BindStateService<TutorialHideService>(PreparingForHideMode);
        BindStateService<GameplayCameraService>(PreparingForHideMode).As<IGameplayCameraService>();
        // This service and the next three serve two states but have one place in the list. In
        // PreparingForHideMode they come sixth to ninth, after the five services above; in
        // PlayingHideMode they come first to fourth, ahead of BonusesInitializeService. Moving one
        // of these lines can therefore change the order in both states. The order of the two
        // states within the brackets has no bearing on the service's place.
        BindStateService<SetHunterModeFalseSerivce>(PlayingHideMode, PreparingForHideMode);
        BindStateService<CameraZoneDrawService>(PlayingHideMode, PreparingForHideMode).As<ICameraZoneDrawService>();
        BindStateService<HidingBotControllingService>(PlayingHideMode, PreparingForHideMode)
            .As<IHidingBotControllingService>();
        BindStateService<PlayerMovingService>(PlayingHideMode, PreparingForHideMode).As<IPlayerMovingService>();

        BindStateService<BonusesInitializeService>(PlayingHideMode);
        BindStateService<HideModeInitializationService>(PlayingHideMode).As<IHideModeInitializationService>();
        BindStateService<OpenMainTimerWindowService>(PlayingHideMode).As<IOpenMainTimerWindowService>();
        BindStateService<StaticCameraDetectingSubscriptionService>(PlayingHideMode);
        BindStateService<HuntersCameraDetectingSubscriptionService>(PlayingHideMode);
        BindStateService<BonusReceiverZoneControlService>(PlayingHideMode).As<IBonusReceiverZoneControlService>();
        BindStateService<TutorialRescueService>(PlayingHideMode);
        BindStateService<KeysControlService>(PlayingHideMode);
        BindStateService<HidingBotsRescueService>(PlayingHideMode).As<IHidingBotsRescueService>();
        BindStateService<CameraDetectionService>(PlayingHideMode).As<ICameraDetectionService>();
        BindStateService<HunterHideModeControllingService>(PlayingHideMode).As<IHunterHideModeControllingService>();
        BindStateService<PlayerMovingSoundControlService>(PlayingHideMode).As<IPlayerMovingSoundControlService>();
        BindStateService<HideModeDecoyControlService>(PlayingHideMode);
        BindStateService<ArrowPointersService>(PlayingHideMode).As<IArrowPointersService>();

        BindStateService<BlinkingViewOpenWindowService>(PreparingForSeekMode).As<IBlinkingViewOpenWindowService>();
        BindStateService<ReplacePlayerWithBotService>(PreparingForSeekMode);
        BindStateService<RemovingOrdinaryItemService>(PreparingForSeekMode);
        BindStateService<SettingHidingBotsForSeekModeService>(PreparingForSeekMode);

        BindStateService<CheckVictorySeekModeService>(PlayingSeekMode);
        BindStateService<OpeningHudSeekModeService>(PlayingSeekMode);
        BindStateService<GameplayCameraSeekModeService>(PlayingSeekMode);
        BindStateService<HunterMovingService>(PlayingSeekMode);
        BindStateService<SeekModeDecoyController>(PlayingSeekMode);
        BindStateService<HunterCollisionHandlingService>(PlayingSeekMode);
        BindStateService<HidingBotMovingWhenNotVisibleService>(PlayingSeekMode);

        BindStateService<GameOverService>(GameOver);
        BindStateService<OpeningScreenshotWindowService>(GameOver);

        BindStateService<WinService>(Win);

        // The list is still empty at this point. It is registered as a shared object, so what the
        // callbacks add later shows up for everyone who holds it. Code that reads it before the
        // last callback has run sees just the services added so far.
        _builder->RegisterInstance(_stateServices);
        _builder->Register<GameStateController>().As<IGameStateController>();
    }

    // The eight steps of the hiding bot share one interface, so a request for a single
    // IHidingBotBehaviourStep doesn't say which is meant. A new step needs a line here to be found
    // among them.
    static void BindHidingBotSteps(ContainerBuilder& builder) {
        builder.Register<ChooseDisguisingPointHidingBotBehaviourStep>().As<IHidingBotBehaviourStep>();
        builder.Register<InitMovingHidingBotBehaviourStep>().As<IHidingBotBehaviourStep>();
        builder.Register<MovingBotBehaviourStep>().As<IHidingBotBehaviourStep>();
        builder.Register<HidingHidingBotBehaviourStep>().As<IHidingBotBehaviourStep>();
        builder.Register<WaitingHidingBotBehaviourStep>().As<IHidingBotBehaviourStep>();
        builder.Register<CapturedHidingBotBehaviourStep>().As<IHidingBotBehaviourStep>();
        builder.Register<FollowPlayerHidingBotBehaviourStep>().As<IHidingBotBehaviourStep>();
        builder.Register<SavedHidingBotBehaviourStep>().As<IHidingBotBehaviourStep>();
    }

    // Six of the holders are also bound as IResettable, so code that works through the resettable
    // objects reaches them. The room, level, player and hunter holders are bound under their own
    // interfaces alone, and such code doesn't get them from here.
    static void BindDataHolders(ContainerBuilder& builder) {
        builder.Register<RoomDataHolder>().As<IRoomDataHolder>();
        builder.Register<DetectionCamerasDataHolder>().As<IDetectionCamerasDataHolder, IResettable>();
        builder.Register<LevelDataHolder>().As<ILevelDataHolder>();
        builder.Register<PlayerDataHolder>().As<IPlayerDataHolder>();
        builder.Register<HunterGoalsDataHolder>().As<IHunterGoalsDataHolder, IResettable>();
        builder.Register<BonusDataHolder>().As<IBonusDataHolder, IResettable>();
        builder.Register<HunterDataHolder>().As<IHunterDataHolder>();
        builder.Register<HidingBotDataHolder>().As<IHidingBotDataHolder, IResettable>();
        builder.Register<HunterProgressDataHolder>().As<IHunterProgressDataHolder, IResettable>();
        builder.Register<ScreenshotDataHolder>().As<IScreenshotData, IResettable>();
    }

    // Registers T and queues the callback that puts it in the list. T must derive from
    // IStateExecuteService, since its address is stored as one, and must have SetRelativeState.
    // The constraint on the arguments lets in EGameState values and nothing else, as many as are
    // wanted. The registration is returned so that the caller can add the service's own interface
    // with As.
    template <class T>
    Registration<T> BindStateService(std::same_as<EGameState> auto... states) {
        // Queued now and run at the build, since T can't be resolved until the container exists.
        // The callback captures the list and the states by value and not the installer, so it
        // depends on neither this object nor _builder when it runs.
        _builder->RegisterBuildCallback([services = _stateServices, states...](Container& container) {
            T& service = container.Resolve<T>();
            // The callbacks' order fixes the services' order. The list stores bare addresses and
            // keeps no service alive, so it mustn't be used after the services are gone.
            services->push_back(&service);
            // All the states go over in one call: PlayerMovingService, for example, gets
            // PlayingHideMode and PreparingForHideMode together, and appears in the list once.
            service.SetRelativeState({states...});
        });
        // T is named beside the interface because the callback above asks the container for T
        // itself.
        return _builder->Register<T>().template As<T, IStateExecuteService>();
    }

    Ref<GameCamera> _gameCamera;
    // Borrowed from the caller of Install and not cleared afterwards, so it is good for use during
    // Install alone.
    ContainerBuilder* _builder = nullptr;
    std::shared_ptr<std::vector<IStateExecuteService*>> _stateServices; // Filled when the container is built.
};

// The class is visible in this file alone, and this constant is what ties it to the rest of the
// program, through what its constructor does at start-up.
const DataTypes<GameInstaller> kGameInstaller;

} // namespace app
