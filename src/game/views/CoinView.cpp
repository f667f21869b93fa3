/*
 * Reports when a player touches a collectable and plays a coin's exit. Contact by itself only
 * emits the player to subscribers; the coin stays until a caller asks for the fade, which ends by
 * destroying the coin's object.
 */
#include "game/views/CoinView.h"

#include "engine/assets/Fields.h"
#include "engine/tween/TransformTweens.h"
#include "game/views/PlayerView.h"

namespace game {

namespace {

const DataTypes<CoinView> kDataTypes;

constexpr float kPickUpSeconds = 1.3f;
constexpr float kChimesAt = 0.6f;
constexpr float kFinalHeight = 0.2f;

} // namespace

void ACollectableView::Awake() {
    // Colliders whose owner carries no player component are ignored.
    const auto collect = [this](const Ref<Collider>& other) {
        if (IPlayerView* player = other->Owner().GetComponent<IPlayerView>())
            _onCollected.Emit(player);
    };
    _boxCollider->OnTriggerEnter().Subscribe(collect).AddTo(*this);
}

void ACollectableView::Describe(Fields& fields) {
    fields("type", _type);
    fields.Required("boxCollider", _boxCollider);
}

void CoinView::PlayFadeAnimationAndSFX() {
    _sequence.Kill(true);
    // Off before the coin starts to move, so that it triggers no second pick-up on its way out.
    GetBoxCollider().SetEnabled(false);
    if (_animator)
        _animator->SetTrigger("Jump");
    // The move lasts 1.3 seconds and the chime starts 0.6 seconds into it, so the object outlives
    // the start of its own sound by 0.7 seconds.
    _sequence = tween::Sequence(*this)
                    .Append(tween::Move(Owner(), EAxis::Y, kFinalHeight, kPickUpSeconds))
                    .InsertCallback(kChimesAt, [this] { _speaker.Play(_speaker.Sounds().CoinPickUpSoundData()); })
                    .OnComplete([this] { Owner().Destroy(); });
}

void CoinView::Describe(Fields& fields) {
    ACollectableView::Describe(fields);
    _speaker.AddFields(fields);
    fields("animator", _animator);
}

} // namespace game
