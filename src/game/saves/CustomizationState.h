#pragma once

#include "game/saves/CostumeData.h"
#include "game/saves/SavedState.h"

#include <map>

namespace game {

class ICustomizationDatabase;
class IMoneyState;

/// The record of the "Customization" file.
struct CustomizationVo {
    CostumeData currentCostumeDataOrvik;
    std::vector<CostumeData> costumesDatasOrvik;
    int nextCostumeID = -1;
    EDonatCostumeType currentDonutCostumeType = EDonatCostumeType::None;

    bool NextCostumeInited() const;
    /// An empty record if there is none.
    CostumeData NextCostumeDataOrvik() const;

    void Persist(auto& field) {
        field("currentCostumeDataOrvik", currentCostumeDataOrvik);
        field("costumesDatasOrvik", costumesDatasOrvik);
        field("nextCostumeID", nextCostumeID);
        field("currentDonutCostumeType", currentDonutCostumeType);
    }
};

class ICustomozationStateDao : public IDao<CustomizationVo> {};

class CustomizationStateDao final : public LocalStorageDao<CustomizationStateDao, ICustomozationStateDao> {
public:
    using LocalStorageDao::LocalStorageDao;

    /// Brings the saved costumes in line with the default's, which are the catalogue's: one record for each of them.
    CustomizationVo Load(CustomizationVo defaultValue) override;
};

/// The costumes: which are open, bought and worn. Only `EPlayerType::Main` has any; asking for another kind throws.
class ICustomizationState {
public:
    virtual ~ICustomizationState() = default;
    /// The costume that is worn.
    virtual const std::map<EPlayerType, ReactiveProperty<CostumeData>>& CurrentCostumeDatas() const = 0;
    virtual const std::map<EPlayerType, std::vector<CostumeData>>& CostumesDogDatas() const = 0;
    /// The one that chests give pieces of.
    virtual CostumeData NextCostume() const = 0;
    /// Gives the costume as it now is; an empty record for an unknown one.
    virtual CostumeData IncreaseOpeningSteps(EPlayerType dogType, std::int16_t costumeID) = 0;
    /// Pays for it and puts it on. Takes nothing for one that is unknown, owned already or too dear.
    virtual bool TryBuyCostume(EPlayerType dogType, std::int16_t costumeID) = 0;
    /// Costume 0 is none.
    virtual void ChangeCurrentCostume(EPlayerType dogType, std::int16_t costumeID) = 0;
    virtual void ChangeNextCostume(std::int16_t costumeID) = 0;
    virtual void OpenAllSkins() = 0;
    virtual bool IsFirstCostumeOpened() const = 0;
    virtual ReactiveProperty<EDonatCostumeType>& CurrentDonutCostume() = 0;
};

class CustomizationState final : public APersistentData<CustomizationVo>,
                                 public ICustomizationState,
                                 public IInitializable,
                                 public IDisposable {
public:
    CustomizationState(ICustomozationStateDao& dao, const ICrashChecker& crashChecker,
                       ICustomizationDatabase& customizationDatabase, IMoneyState& moneyState)
        : APersistentData(dao, crashChecker), _customizationDatabase(customizationDatabase), _moneyState(moneyState) {}

    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }

    const std::map<EPlayerType, ReactiveProperty<CostumeData>>& CurrentCostumeDatas() const override {
        return _currentCostumeDatas;
    }
    const std::map<EPlayerType, std::vector<CostumeData>>& CostumesDogDatas() const override {
        return _costumesDogDatas;
    }
    CostumeData NextCostume() const override { return ConvertedRecord().NextCostumeDataOrvik(); }
    CostumeData IncreaseOpeningSteps(EPlayerType dogType, std::int16_t costumeID) override;
    bool TryBuyCostume(EPlayerType dogType, std::int16_t costumeID) override;
    void ChangeCurrentCostume(EPlayerType dogType, std::int16_t costumeID) override;
    void ChangeNextCostume(std::int16_t costumeID) override;
    void OpenAllSkins() override;
    bool IsFirstCostumeOpened() const override;
    ReactiveProperty<EDonatCostumeType>& CurrentDonutCostume() override { return _currentDonutCostume; }

private:
    CostumeData* Find(EPlayerType dogType, std::int16_t costumeID);
    CustomizationVo ConvertedRecord() const;
    CustomizationVo ConvertToJo() override { return ConvertedRecord(); }

    ICustomizationDatabase& _customizationDatabase;
    IMoneyState& _moneyState;
    std::map<EPlayerType, ReactiveProperty<CostumeData>> _currentCostumeDatas;
    std::map<EPlayerType, std::vector<CostumeData>> _costumesDogDatas;
    ReactiveProperty<EDonatCostumeType> _currentDonutCostume;
    int _nextCostumeID = -1;
    Bag _disposables;
};

} // namespace game
