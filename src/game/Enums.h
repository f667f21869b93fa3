#pragma once

#include <cstdint>

// Saved files hold these as numbers: append, never reorder.
namespace game {

/// The phase that the game scene is in.
enum class EGameState : std::int16_t {
    LevelConfiguration,
    Menu,
    WaitingForChoiceMode,
    PreparingForHideMode,
    PlayingHideMode,
    PreparingForSeekMode,
    PlayingSeekMode,
    Win,
    GameOver,
};

/// The six playable animals.
enum class ECharacterType : std::int32_t { Orvik, Dovrin, Yelsa, Rusko, Wendal, Zorbel };

/// Whose costume is meant. Only `Main`, the player's character, wears any.
enum class EPlayerType : std::uint8_t { Main, Bully };

/// Decides which disguises, decoys and static cameras a level uses.
enum class ELevelType : std::int32_t { Default, Camping };

/// What can be picked up in a level.
enum class ECollectableType : std::int16_t { Coin, Key };

/// The paid outfits.
enum class EDonatCostumeType : std::int32_t { None, Nightwarden, Marshcoat };

/// The disguises of default levels; the number is the item's id.
enum class EDisguisingDefaultType : std::int16_t {
    Box,
    Pot1,
    Pot2,
    Bottle,
    Books,
    DogFood,
    Drum,
    Ottoman,
    Speaker,
    Backpack,
};

/// The disguises of camping levels; the number is the item's id.
enum class EDisguisingCampingType : std::int16_t {
    Backpack,
    Bush,
    Boiler,
    Fridge,
    Mushroom,
    CampingBasket,
    Stone,
    Stump,
    Hive,
    Barrel,
};

} // namespace game
