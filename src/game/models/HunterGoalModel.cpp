/*
 * Points a goal at its target. Each setter stores the target and dereferences it at once, so none
 * accepts an empty one.
 */
#include "game/models/HunterGoalModel.h"

namespace game {

void HunterGoalModel::SetOrdinaryItemView(Ref<IOrdinaryItemView> item) {
    _ordinaryItemView = std::move(item);
    AimAt(*_ordinaryItemView);
}

void HunterGoalModel::SetHidingBotModel(std::shared_ptr<IHidingBotModel> bot) {
    _hidingBotModel = std::move(bot);
    AimAt(*_hidingBotModel->View());
    // Comes after AimAt, which would overwrite it: the hunter walks to the bot itself but has to
    // see its disguise.
    _transform = _hidingBotModel->View()->DisguisedComponentTransform();
}

void HunterGoalModel::SetPlayerModel(std::shared_ptr<IPlayerModel> player) {
    _playerModel = std::move(player);
    AimAt(*_playerModel->View());
}

void HunterGoalModel::AimAt(const IHunterInteractableView& target) {
    _view = _transform = target.Transform();
    _position = _view->Position();
}

} // namespace game
