#pragma once

#include "engine/ui/Sprite.h"
#include "game/Prelude.h"
#include "game/saves/CostumeData.h"

#include <map>

namespace game {

/// One costume of the catalogue.
struct CustomizationItem {
    CostumeData costumeData; ///< As a new player has it.
    std::uint32_t price = 0;
    std::shared_ptr<const Sprite> icon;

    void Describe(Fields& fields);
    void Validate() const;
};

/// The costumes that can be won, and when a chest is offered.
class ICustomizationDatabase {
public:
    using Catalogue = std::map<EPlayerType, std::vector<CustomizationItem>>;

    virtual ~ICustomizationDatabase() = default;
    /// Empty until Init.
    virtual const Catalogue& CustomizationItems() const = 0;
    /// Won segments between two offers of a chest; at least 1.
    virtual int ShowOfferEveryNLevel() const = 0;
    virtual bool FreeChestAfterWinLastSegment() const = 0;
    virtual void Init() = 0;

    /// The main player's costume with that id, or null.
    const CustomizationItem* FindItem(int id) const;
};

class CustomizationDatabase final : public ICustomizationDatabase {
public:
    const Catalogue& CustomizationItems() const override { return _customizationItems; }
    int ShowOfferEveryNLevel() const override { return _showOfferEveryNLevel; }
    bool FreeChestAfterWinLastSegment() const override { return _freeChestAfterWinLastSegment; }
    void Init() override { _customizationItems = {{EPlayerType::Main, _customizationItemsOrvik}}; }

    void Describe(Fields& fields);
    void Validate() const;

private:
    int _showOfferEveryNLevel = 1;
    bool _freeChestAfterWinLastSegment = false;
    std::vector<CustomizationItem> _customizationItemsOrvik;
    Catalogue _customizationItems;
};

} // namespace game
