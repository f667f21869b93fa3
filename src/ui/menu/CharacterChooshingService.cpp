/*
 * A carousel of character models runs while its state is active. Entering the state builds the
 * models under the player, and each showing of the menu lays them out and listens to arrows,
 * swipes and costume changes, all of which end in LayOut. Two indexes are kept: the model in the
 * middle, which may be locked, and the last unlocked one that stood there. Leaving the state keeps
 * only the latter, plugs it into the player's view and saves it.
 */
#include "ui/menu/CharacterChooshingService.h"

#include "game/holders/PlayerDataHolder.h"
#include "game/models/PlayerModel.h"
#include "game/saves/CharactersState.h"
#include "game/saves/CustomizationState.h"
#include "game/settings/HidingBotSettingDatabase.h"
#include "game/settings/PurchasesDatabase.h"
#include "game/views/CharacterSubview.h"
#include "game/views/PlayerView.h"
#include "ui/menu/MenuController.h"

namespace ui {

namespace {

constexpr Vector3 kSide{5, 0, 0};
constexpr Vector3 kOutOfSight{4, 4, 4};

} // namespace

Task<> CharacterChooshingService::OnStateEnter() {
    _currentCharacterID = _charactersState.CurrentCharacterID().Value();
    _characterSubviews.clear();
    // The bound is included: with 5 ordinary bots there are 6 models, at indexes 0 to 5.
    for (int index = 0; index <= _characters.OrdinaryBotsCount(); ++index) {
        const Ref<CharacterSubview> model = Instantiate(_characters.GetSubviewByIndex(index), &Player().Transform());
        if (!IsUnlocked(_characters.GetSubviewTypeByIndex(index)))
            model->GetCharacterCostumeHandler().ChangeMaterials(*_characters.ClosedMaterial());
        // Only a first row, 0, 1, 2 and so on to the right; LayOut moves the models once the menu
        // shows.
        model->Owner().SetLocalPosition(kRight * static_cast<float>(index));
        _characterSubviews.push_back(model);
    }
    _menuController.OnShowView().Subscribe([this] { OnMenuShown(); }).AddTo(StateDisposables());
    return {};
}

void CharacterChooshingService::OnStateExit() {
    AStateExecuteService::OnStateExit();
    // Not always the model in the middle: leaving while a locked one is there falls back to the
    // last unlocked one.
    const Ref<CharacterSubview> chosen = _characterSubviews.at(_lastOpenedCharacterID);
    const ECharacterType type = _characters.GetSubviewTypeByIndex(_lastOpenedCharacterID);
    // The list is emptied as it is walked, so no destroyed model stays in it.
    for (const Ref<CharacterSubview>& model : std::exchange(_characterSubviews, {}))
        if (model != chosen)
            model->Owner().Destroy();
    Player().ConfigureSubView(chosen);
    // It may have been standing at the side or out of sight.
    chosen->Owner().SetLocalPosition(kZero);
    if (_currentCharacterID != _lastOpenedCharacterID)
        Dress(type); // It gave up its hat when it left the middle.

    _charactersState.CurrentCharacterID().SetValue(_lastOpenedCharacterID);
    _playerDataHolder.SetPlayerCharacterType(type);
}

void CharacterChooshingService::Dispose() {
    AStateExecuteService::Dispose();
    _disposables.Clear();
}

void CharacterChooshingService::OnMenuShown() {
    // The menu can show more than once in one state, and with the old subscriptions left in place
    // one tap would turn the carousel twice.
    _disposables.Clear();
    LayOut();

    const auto layOut = [this] { LayOut(); };
    const SceneObject& player = Player().Transform();
    // The first value is the present costume, which the LayOut above has already put on, so it is
    // skipped.
    _customizationState.CurrentCostumeDatas()
        .at(EPlayerType::Main)
        .Skip(1)
        .Subscribe(layOut)
        .AddTo(_disposables)
        .AddTo(player);
    _customizationState.CurrentDonutCostume().Skip(1).Subscribe(layOut).AddTo(_disposables).AddTo(player);

    const MenuView& menu = *_menuController.GetMenuView();
    menu.LeftArrowButton().OnClick().Subscribe([this] { Turn(-1); }).AddTo(_disposables);
    menu.RightArrowButton().OnClick().Subscribe([this] { Turn(1); }).AddTo(_disposables);
    // A swipe to the left pulls the next model in, as the right arrow does.
    _menuController.OnSwipe()
        .Subscribe([this](SwipeData swipe) { Turn(swipe == SwipeData::Left ? 1 : -1); })
        .AddTo(_disposables);
}

void CharacterChooshingService::Turn(int steps) {
    // May step outside the list; LayOut brings it back in before it is used.
    _currentCharacterID += steps;
    LayOut();
    Player().PlayPuffVFX();
}

// The player's view dresses whichever model is plugged into it, so each is plugged in in turn, the middle one last.
void CharacterChooshingService::LayOut() {
    // Past either end, as the arrows or a saved index can take it, the carousel starts again at the other.
    const auto count = static_cast<int>(_characterSubviews.size());
    if (_currentCharacterID < 0)
        _currentCharacterID = count - 1;
    else if (_currentCharacterID > count - 1)
        _currentCharacterID = 0;
    // Starts one past the middle and ends on it: with 4 models and index 1 in the middle, the
    // order is 2, 3, 0, 1.
    for (int step = 1; step <= std::ssize(_characterSubviews); ++step) {
        const int index = Wrapped(_currentCharacterID + step);
        Player().ConfigureSubView(_characterSubviews[index]);
        _characterSubviews[index]->Owner().SetLocalPosition(PlaceOf(index));
        // Empty costume data takes the hat off a model at the side, as only the middle one wears
        // the costume.
        if (index != _currentCharacterID)
            Player().OnChangedCostume({});
    }

    const ECharacterType type = _characters.GetSubviewTypeByIndex(_currentCharacterID);
    Dress(type);
    // A locked character can be looked at, but it never becomes the one that is kept on leaving.
    if (IsUnlocked(type))
        _lastOpenedCharacterID = _currentCharacterID;
    ShowCaption(type);
}

Vector3 CharacterChooshingService::PlaceOf(int index) const {
    if (index == _currentCharacterID)
        return kZero;
    // Tested before the other side, so with just two models the second, a neighbour both ways,
    // stands here.
    if (index == Wrapped(_currentCharacterID - 1))
        return kSide;
    return index == Wrapped(_currentCharacterID + 1) ? -kSide : kOutOfSight;
}

void CharacterChooshingService::Dress(ECharacterType type) {
    const EDonatCostumeType outfit = _customizationState.CurrentDonutCostume().Value();
    // With no outfit chosen, the view still gets the character's own outfit handler, along with
    // None.
    if (outfit != EDonatCostumeType::None)
        Player().OnChangedDonutCostume(_purchasesDatabase.GetCostumeData(type, outfit));
    else
        Player().OnChangedDonutCostume({outfit, _characters.GetSubviewByType(type)->CharacterDonutCostumeHandler()});
    Player().OnChangedCostume(_customizationState.CurrentCostumeDatas().at(EPlayerType::Main).Value());
}

void CharacterChooshingService::ShowCaption(ECharacterType type) const {
    const Ref<MenuView>& menu = _menuController.GetMenuView();
    if (!menu)
        return;
    // A character with no record counts as 0 rescues here, though IsUnlocked tells the two apart.
    const int done = RescuesOf(type).value_or(0);
    const int needed = _characters.GetRescueCountByType(type);
    menu->CharacterNameText().SetText(_characters.GetBotName(type));
    menu->CatRescueCountText().SetText(fmt::format("{}/{}", done, needed));
    menu->CatRescueCountPanel().SetActive(done < needed);
}

int CharacterChooshingService::Wrapped(int index) const {
    const auto count = static_cast<int>(_characterSubviews.size());
    // Adding the count first keeps the remainder from going negative: with 4 models, -1 becomes 3
    // and 5 becomes 1. The index must not be below -count, and the list must not be empty, or this
    // divides by zero.
    return (index + count) % count;
}

std::optional<int> CharacterChooshingService::RescuesOf(ECharacterType type) const {
    const std::vector<CharacterData>& characters = _charactersState.CharacterDatas();
    const auto found = std::ranges::find(characters, type, &CharacterData::type);
    return found != characters.end() ? std::optional(found->openingStep) : std::nullopt;
}

bool CharacterChooshingService::IsUnlocked(ECharacterType type) const {
    // An empty optional is less than any number, so a character with no record stays locked even
    // if it needs 0 rescues.
    return RescuesOf(type) >= _characters.GetRescueCountByType(type);
}

IPlayerView& CharacterChooshingService::Player() const {
    return *_playerDataHolder.PlayerModel()->View();
}

} // namespace ui
