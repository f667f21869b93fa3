/*
 * Merges the saved costumes with the catalogue, then serves opening, buying and wearing from that
 * merged list. Initialize has to run first: it builds the defaults from the database, passes them
 * through CustomizationStateDao::Load and fills the maps that the other methods read with at(),
 * which throws on a missing key. Changes go to the record in the list, and the worn costume is a
 * separate copy of such a record. ConvertedRecord gathers the live values again, both for saving
 * and for NextCostume.
 */
#include "game/saves/CustomizationState.h"

#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "game/saves/MoneyState.h"
#include "game/settings/CustomizationDatabase.h"

#include <set>

namespace game {

namespace {

/// Null if the list has no such costume.
auto* WithID(auto& costumes, int costumeID) {
    // The result points into the given list, so it holds only until that list grows, shrinks or is
    // destroyed.
    const auto found = std::ranges::find(costumes, costumeID, &CostumeData::id);
    return found != costumes.end() ? &*found : nullptr;
}

// Initialize uses this as the worn costume of the default record, which Load falls back on.
CostumeData NoCostume() {
    CostumeData none;
    none.maxOpeningSteps = 1;
    none.Open();
    return none;
}

} // namespace

bool CustomizationVo::NextCostumeInited() const {
    return WithID(costumesDatasOrvik, nextCostumeID) != nullptr;
}

CostumeData CustomizationVo::NextCostumeDataOrvik() const {
    const CostumeData* next = WithID(costumesDatasOrvik, nextCostumeID);
    return next ? *next : CostumeData{};
}

CustomizationVo CustomizationStateDao::Load(CustomizationVo defaultValue) {
    const std::vector<CostumeData>& catalogue = defaultValue.costumesDatasOrvik;
    // Passed as a copy, because `catalogue` still refers into defaultValue and is needed below.
    CustomizationVo saved = LocalStorageDao::Load(defaultValue);
    std::vector<CostumeData>& costumes = saved.costumesDatasOrvik;

    // A costume listed twice keeps its first record, which is the one that lookups find.
    std::set<std::int16_t> listed;
    // With a catalogue of 1, 2, 3 and saved ids 2, 9, 2, this drops 9 and the second 2; the loop
    // below then appends 1 and 3, giving 2, 1, 3. Saved records keep their order and progress.
    std::erase_if(costumes, [&](const CostumeData& costume) {
        return !WithID(catalogue, costume.id) || !listed.insert(costume.id).second;
    });
    for (const CostumeData& costume : catalogue)
        if (!WithID(costumes, costume.id))
            costumes.push_back(costume);
    if (!WithID(costumes, saved.currentCostumeDataOrvik.id))
        saved.currentCostumeDataOrvik = defaultValue.currentCostumeDataOrvik;
    return saved;
}

void CustomizationState::Initialize() {
    _customizationDatabase.Init();
    CustomizationVo defaults;
    defaults.currentCostumeDataOrvik = NoCostume();
    for (const CustomizationItem& item : _customizationDatabase.CustomizationItems().at(EPlayerType::Main))
        defaults.costumesDatasOrvik.push_back(item.costumeData);

    const CustomizationVo saved = _dao.Load(defaults);
    // The default of -1, or a costume that has left the catalogue, fails the check and gets a
    // random replacement from the merged list.
    _nextCostumeID = saved.NextCostumeInited() ? saved.nextCostumeID : Random().Pick(saved.costumesDatasOrvik).id;
    _currentCostumeDatas[EPlayerType::Main].SetValue(saved.currentCostumeDataOrvik);
    _costumesDogDatas[EPlayerType::Main] = saved.costumesDatasOrvik;
    // A saved number that the enum does not declare leaves the property at its initial value.
    if (IsDeclared(saved.currentDonutCostumeType))
        _currentDonutCostume.SetValue(saved.currentDonutCostumeType);
    // CurrentDonutCostume hands out the property itself, so outside changes are noticed only
    // through this handler. It is added after the loaded value is set, which therefore does not
    // trigger it.
    _currentDonutCostume.Subscribe([this] { SetDirty(); }).AddTo(_disposables);
}

// The values must stand in the order of CustomizationVo's members, since they are matched by
// position.
CustomizationVo CustomizationState::ConvertedRecord() const {
    return {_currentCostumeDatas.at(EPlayerType::Main).Value(), _costumesDogDatas.at(EPlayerType::Main), _nextCostumeID,
            _currentDonutCostume.Value()};
}

CostumeData* CustomizationState::Find(EPlayerType dogType, std::int16_t costumeID) {
    return WithID(_costumesDogDatas.at(dogType), costumeID);
}

CostumeData CustomizationState::IncreaseOpeningSteps(EPlayerType dogType, std::int16_t costumeID) {
    CostumeData* costume = Find(dogType, costumeID);
    if (!costume)
        return {};
    costume->currentOpeningNonRewardedStep = SaturatedSum(costume->currentOpeningNonRewardedStep, 1);
    SetDirty();
    return *costume;
}

bool CustomizationState::TryBuyCostume(EPlayerType dogType, std::int16_t costumeID) {
    CostumeData* costume = Find(dogType, costumeID);
    const CustomizationItem* item = _customizationDatabase.FindItem(costumeID);
    // Payment comes last in the chain, so coins are taken only once all the other conditions hold.
    if (!costume || costume->isBought || !item || !_moneyState.TryDecreace(item->price))
        return false;
    // Must precede the change of costume, which copies the record: the worn copy then counts as
    // bought too.
    costume->isBought = true;
    ChangeCurrentCostume(dogType, costumeID);
    return true;
}

void CustomizationState::ChangeCurrentCostume(EPlayerType dogType, std::int16_t costumeID) {
    const CostumeData* costume = Find(dogType, costumeID);
    _currentCostumeDatas.at(dogType).SetValue(costume ? *costume : CostumeData{});
    SetDirty();
}

// The id is not checked here. For an unknown one NextCostume gives an empty record, and the next
// Initialize after saving picks another.
void CustomizationState::ChangeNextCostume(std::int16_t costumeID) {
    _nextCostumeID = costumeID;
    SetDirty();
}

void CustomizationState::OpenAllSkins() {
    std::ranges::for_each(_costumesDogDatas.at(EPlayerType::Main), &CostumeData::Open);
    SetDirty();
}

// Looks at the second record of the merged list, and is false if there are fewer than two.
bool CustomizationState::IsFirstCostumeOpened() const {
    const std::vector<CostumeData>& costumes = _costumesDogDatas.at(EPlayerType::Main);
    return costumes.size() > 1 && costumes[1].IsOpened();
}

} // namespace game
