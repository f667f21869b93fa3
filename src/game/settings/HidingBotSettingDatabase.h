#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Layers.h"
#include "game/Enums.h"
#include "game/Prelude.h"

namespace game {

class CharacterSubview;
class HidingBotView;

/// One playable character.
struct HidingBotSetting {
    std::string Name; ///< A term.
    ECharacterType Type = ECharacterType::Orvik;
    Ref<CharacterSubview> HidingBotSubviewPrefab;
    int RescueCountForOpeningCat = 0;

    void Describe(Fields& fields);
};

/// The playable characters, in the order of the carousel, and how they behave as bots.
class IHidingBotSettingDatabase {
public:
    virtual ~IHidingBotSettingDatabase() = default;
    /// The body that every bot is built from.
    virtual const Ref<HidingBotView>& ViewPrefab() const = 0;
    /// How a locked character looks in the carousel.
    virtual const std::shared_ptr<const Material>& ClosedMaterial() const = 0;
    /// Metres.
    virtual float MinDistanceFromHunterForMove() const = 0;
    /// Seconds between a moving bot's looks around.
    virtual float LookingForHunterCooldown() const = 0;
    /// Everything that the navigation bake collects, the floor included.
    virtual LayerMask NonWalkableLayers() const = 0;
    /// Every character but the player's.
    virtual int OrdinaryBotsCount() const = 0;
    /// In the current language.
    virtual std::string GetBotName(ECharacterType type) const = 0;
    virtual int GetRescueCountByType(ECharacterType type) const = 0;
    virtual Ref<CharacterSubview> GetSubviewByIndex(int index) const = 0;
    virtual Ref<CharacterSubview> GetSubviewByType(ECharacterType type) const = 0;
    virtual Ref<CharacterSubview> GetSubviewByType(EPlayerType type) const = 0;
    virtual ECharacterType GetSubviewTypeByIndex(int index) const = 0;
};

class HidingBotSettingDatabase final : public IHidingBotSettingDatabase {
public:
    const Ref<HidingBotView>& ViewPrefab() const override { return _viewPrefab; }
    const std::shared_ptr<const Material>& ClosedMaterial() const override { return _closedMaterial; }
    float MinDistanceFromHunterForMove() const override { return _minDistanceFromHunterForMove; }
    float LookingForHunterCooldown() const override { return _lookingForHunterCooldown; }
    LayerMask NonWalkableLayers() const override { return _nonWalkableLayers; }
    int OrdinaryBotsCount() const override { return static_cast<int>(_subViews.size()) - 1; }
    std::string GetBotName(ECharacterType type) const override;
    int GetRescueCountByType(ECharacterType type) const override;
    Ref<CharacterSubview> GetSubviewByIndex(int index) const override;
    Ref<CharacterSubview> GetSubviewByType(ECharacterType type) const override;
    Ref<CharacterSubview> GetSubviewByType(EPlayerType type) const override;
    ECharacterType GetSubviewTypeByIndex(int index) const override;

    void Describe(Fields& fields);
    void Validate() const;

private:
    Ref<HidingBotView> _viewPrefab;
    std::shared_ptr<const Material> _closedMaterial;
    float _minDistanceFromHunterForMove = 0;
    float _lookingForHunterCooldown = 0;
    LayerMask _nonWalkableLayers;
    std::vector<HidingBotSetting> _subViews;
};

} // namespace game
