/*
 * Picks the figure for the winner's stage and keeps a dancer moving on it. Inject has to run
 * before Start: it leaves the character empty in hunter mode, and Start takes that emptiness as
 * the sign to show the heron. Otherwise Start puts a copy of the character on the spot, dresses it
 * and mutes its steps, and Update sends it from one move to the next.
 */
#include "engine/assets/Fields.h"
#include "engine/di/LifetimeScope.h"
#include "game/holders/PlayerDataHolder.h"
#include "game/models/GameProcessModel.h"
#include "game/saves/CustomizationState.h"
#include "game/settings/HidingBotSettingDatabase.h"
#include "game/views/CharacterSubview.h"
#include "ui/Prelude.h"

namespace ui {

/// Puts the winner on a stage: the player's character, dancing in its hat, or the heron.
class Podium final : public Component, public Injectable<Podium> {
public:
    void Inject(const IGameStateModel& gameState, const IPlayerDataHolder& player,
                const IHidingBotSettingDatabase& characters, ICustomizationState& customization) {
        if (gameState.IsHunterMode())
            return;
        _character = characters.GetSubviewByType(player.PlayerCharacterType());
        _hat = customization.CurrentCostumeDatas().at(EPlayerType::Main).Value();
    }

    void Describe(Fields& fields) override {
        fields.Required("spot", _spot);
        fields.Required("heron", _heron);
    }

private:
    static constexpr std::array kMoves{2, 5, 4}; // The idle variants that hop, dance and twirl.

    void Start() override {
        _heron->SetActive(!_character);
        if (!_character)
            return;
        _dancer = Instantiate(_character, _spot.Get());
        _dancer->Owner().SetLayerOfTree(_spot->Layer());
        _dancer->GetCharacterCostumeHandler().ChangeCostume(_hat);
        _dancer->GetMovingAnimationComponent().MuteSteps();
    }

    void Update() override {
        if (!_dancer)
            return;
        const MovingAnimationComponent& moves = _dancer->GetMovingAnimationComponent();
        // A move is started from Idle alone, so one under way is not cut short. The remainder
        // wraps the list: 2, 5, 4, then 2 again.
        if (moves.GetAnimator().CurrentState() == "Idle")
            moves.PlaySpecialIdle(kMoves[_movesDone++ % kMoves.size()]);
    }

    Ref<SceneObject> _spot;
    Ref<SceneObject> _heron;
    Ref<CharacterSubview> _character; // A template; empty when the heron has won.
    CostumeData _hat;
    // Stays empty when the heron is shown, which Update checks for.
    Ref<CharacterSubview> _dancer;
    std::size_t _movesDone = 0;
};

const DataTypes<Podium> kPodium;

} // namespace ui
