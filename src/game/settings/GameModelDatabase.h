#pragma once

#include "game/Enums.h"
#include "game/Prelude.h"

namespace engine {
class Sprite;
}

namespace game {

class ArrowPointerView;
class BonusView;
class LevelView;
class PlayerView;

/// The stage of one match.
struct LevelSegment {
    std::string AssetReference;
    Ref<LevelView> View;
    std::uint32_t RewardWin = 0; ///< Coins.

    void Describe(Fields& fields);
    void Validate() const;
};

/// A level: it is complete once each of its segments is won.
struct LevelInfo {
    ELevelType Type = ELevelType::Default;
    std::vector<LevelSegment> Segments;
    std::shared_ptr<const Sprite> Icon;

    void Describe(Fields& fields);
    void Validate() const;
};

/// A level as bare templates.
struct LevelData {
    std::vector<Ref<LevelView>> Segments;
};

/// The catalogue of levels, and the templates that every level needs.
class IGameModelDatabase {
public:
    virtual ~IGameModelDatabase() = default;
    virtual const std::vector<LevelInfo>& LevelInfos() const = 0;
    /// The key letter.
    virtual const Ref<BonusView>& GetBonusView() const = 0;
    virtual const Ref<ArrowPointerView>& GetArrowPointerView() const = 0;
    /// A level past the end of the catalogue replays an earlier one, but never the tutorial.
    virtual const LevelInfo& GetLevelInfo(int levelID) const = 0;
    /// Throws for any kind but `Main`.
    virtual Ref<PlayerView> GetPlayerByName(EPlayerType type) const = 0;
};

class GameModelDatabase final : public IGameModelDatabase {
public:
    const std::vector<LevelInfo>& LevelInfos() const override { return _levelInfos; }
    const Ref<BonusView>& GetBonusView() const override { return _bonusView; }
    const Ref<ArrowPointerView>& GetArrowPointerView() const override { return _arrowPointerView; }
    const LevelInfo& GetLevelInfo(int levelID) const override;
    Ref<PlayerView> GetPlayerByName(EPlayerType type) const override;

    void Describe(Fields& fields);
    void Validate() const;

private:
    std::vector<LevelInfo> _levelInfos;
    Ref<BonusView> _bonusView;
    Ref<ArrowPointerView> _arrowPointerView;
    Ref<PlayerView> _orvikPlayerView;
    int _minRepeatLevel = 1; // The first level that is played again once the catalogue runs out.
};

} // namespace game
