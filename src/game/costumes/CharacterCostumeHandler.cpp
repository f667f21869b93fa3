/*
 * Swaps a character's hat by costume id and paints its renderers with one material. ChangeCostume
 * removes the old hat, builds the new one from the catalogue under the hat holder, and then emits
 * its model so that subscribers can adjust it.
 */
#include "game/costumes/CharacterCostumeHandler.h"

#include "engine/assets/Fields.h"

namespace game {

namespace {
const DataTypes<CharacterCostumeHandler, WendalCostumeHandler> kDataTypes;
}

void ACharacterCostumeHandler::ChangeCostume(const CostumeData& costumeData) {
    // The stored id starts empty, so the first costume always passes. An id without a hat is
    // stored as well: it takes the old hat off once, and repeating it does nothing.
    if (std::exchange(_currentId, costumeData.id) == costumeData.id)
        return;
    if (_hat)
        _hat->Destroy();

    const CustomizationItem* item = _customizationDatabase->FindItem(costumeData.id);
    if (!item || item->costumeData.hatObject.empty())
        return;
    // Must precede the Emit, because the offset component reads it when a hat is announced.
    _currentCostumeData = costumeData;
    _hat = Instantiate(LoadTemplate(item->costumeData.hatObject), _hatHandler.Get());
    _hat->SetLocalPosition(kZero);
    _hat->SetLayerOfTree(_hatHandler->Layer());
    // The first child counts as the model; a hat without children is its own model.
    _onHatChanged.Emit(_hat->Children().empty() ? _hat.Get() : _hat->Children().front());
}

void ACharacterCostumeHandler::ChangeMaterials(const Material& material) {
    for (const auto& renderer : _skinnedMeshRenderers)
        renderer->SetMaterial(material);
    for (const auto& renderer : _meshRenderers)
        renderer->SetMaterial(material);
}

void ACharacterCostumeHandler::Describe(Fields& fields) {
    fields.Required("hatHandler", _hatHandler);
    fields.Required("customizationDatabase", _customizationDatabase);
    fields("skinnedMeshRenderers", _skinnedMeshRenderers);
    fields("meshRenderers", _meshRenderers);
}

void WendalCostumeHandler::ChangeMaterials(const Material& material) {
    ACharacterCostumeHandler::ChangeMaterials(material);
    _meshRenderer->SetMaterial(material);
}

void WendalCostumeHandler::Describe(Fields& fields) {
    ACharacterCostumeHandler::Describe(fields);
    fields.Required("meshRenderer", _meshRenderer);
}

} // namespace game
