/*
 * Reads the level catalogue with the shared templates, and maps any level number from 0 up to an
 * entry. Numbers inside the catalogue index it directly, and later ones wrap round by remainder.
 * That mapping relies on what Validate enforces about the catalogue's size and _minRepeatLevel.
 */
#include "game/settings/GameModelDatabase.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Sprite.h"
#include "game/level/scenery/Scenery.h"
#include "game/settings/Limits.h"
#include "game/views/ArrowPointerView.h"
#include "game/views/BonusView.h"
#include "game/views/LevelView.h"
#include "game/views/PlayerView.h"

namespace game {

void LevelSegment::Describe(Fields& fields) {
    fields("AssetReference", AssetReference);
    fields.Required("View", View);
    fields.Required("RewardWin", RewardWin, limits::kCoins);
}

void LevelSegment::Validate() const {
    // Its rooms are built as it wakes, in a match, but its plan says already whether there will be any.
    const auto* scenery = View->Owner().GetComponent<Scenery>();
    // Colliders already present are enough; otherwise a Scenery component must plan at least one
    // room.
    Require(!View->RoomColliders().empty() || (scenery && !scenery->Plan().rooms.empty()), "View",
            fmt::format("a segment with at least one room, where {} has none", View->Owner().Name()));
}

void LevelInfo::Describe(Fields& fields) {
    fields.Required("Type", Type);
    fields.Required("Segments", Segments);
    fields.Required("Icon", Icon);
}

void LevelInfo::Validate() const {
    Require(!Segments.empty(), "Segments", "at least one");
}

const LevelInfo& GameModelDatabase::GetLevelInfo(int levelID) const {
    const int count = static_cast<int>(_levelInfos.size());
    // A negative number also takes this branch, where at() throws std::out_of_range.
    if (levelID < count)
        return _levelInfos.at(levelID);
    const int rest = levelID % count;
    // With 10 levels and _minRepeatLevel 3, level 10 has rest 0 and gives index 3, level 12 gives
    // 5, level 13 has rest 3 and gives 4, and level 19 is capped at 9.
    return _levelInfos[rest < _minRepeatLevel ? _minRepeatLevel + rest : std::min(rest + 1, count - 1)];
}

Ref<PlayerView> GameModelDatabase::GetPlayerByName(EPlayerType type) const {
    if (type != EPlayerType::Main)
        throw Error("GameModelDatabase Doesn't exist player view for dog type {}.", EnumName(type));
    return _orvikPlayerView;
}

void GameModelDatabase::Describe(Fields& fields) {
    fields.Required("levelInfos", _levelInfos);
    fields.Required("bonusView", _bonusView);
    fields.Required("arrowPointerView", _arrowPointerView);
    fields.Required("orvikPlayerView", _orvikPlayerView);
    fields("minRepeatLevel", _minRepeatLevel, limits::kCount);
}

void GameModelDatabase::Validate() const {
    // Keeps count above zero for the remainder, and _minRepeatLevel + rest inside the list: the
    // largest such index is 2 * _minRepeatLevel - 1.
    Require(!_levelInfos.empty() && std::ssize(_levelInfos) / 2 >= _minRepeatLevel, "levelInfos",
            "at least one level, and twice as many as minRepeatLevel");
}

} // namespace game
