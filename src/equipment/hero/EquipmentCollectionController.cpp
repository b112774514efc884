/*
 * Draws the owned equipment as tiles and keeps the hero's numbers in step with it. Each
 * OnEquipmentChange rebuilds the four groups of tiles, reloads the hero's properties and saves.
 * Bag tiles are pooled and bound to new items, worn items go to fixed slots by category, and
 * blueprint and material counters are destroyed and made again. The tiles hold no order of their
 * own: they follow the lists in the saved game data.
 */
#include "equipment/hero/EquipmentCollectionController.h"

#include "battle/player/SPlayer.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "equipment/effects/EquipmentEffectHandler.h"
#include "equipment/tiles/SEquipment.h"

namespace quarnix {
namespace {

constexpr size_t kRoomForTiles = 1000;

EquipmentCollection& Owned() { return ServiceAccess::DataController().GetGameData().equipments; }

void Show(SEquipment& tile, const std::shared_ptr<Equipment>& item) {
  tile.SetUpEquipmentInBag(item);
  tile.DisplayUpgradeIconIfPossible();
  tile.Display();
}

Ref<SEquipmentBluePrint> CreateCounter(const Template<SEquipmentBluePrint>& prefab,
                                       const CollectionView::Strip& strip,
                                       const std::shared_ptr<Equipment>& counter) {
  Ref<SEquipmentBluePrint> tile = Instantiate(prefab, {.parent = strip.container.Get()});
  tile->SetUpEquipmentInBag(counter);
  return tile;
}

}  // namespace

// The view is moved into view_ before the subscription, so a change that arrives later finds the
// scene objects in place.
EquipmentCollectionController::EquipmentCollectionController(CollectionView view) : view_(std::move(view)) {
  listInBag_.reserve(kRoomForTiles);
  Events().OnEquipmentChange.Add(this, &EquipmentCollectionController::UpdateEquipmentData);
}

Ref<SEquipment> EquipmentCollectionController::FirstEquipmentUI() const {
  // Surplus tiles are hidden, not removed, so this can be a hidden tile when the bag has been
  // emptied.
  return listInBag_.empty() ? nullptr : listInBag_.front();
}

void EquipmentCollectionController::UpdateEquipmentData() {
  RebuildTiles();
  SPlayer& player = *GameInstance().player;
  // The effect handler is cleared before the load calls, CalculateProperties follows both of them
  // so that it works on the new data, and the save comes last.
  player.equipmentEffectHandler->Clear();
  player.playerProperties.LoadEquipmentData();
  player.playerProperties.LoadEffectData();
  player.playerProperties.CalculateProperties();
  DataController().SaveData();
}

void EquipmentCollectionController::RebuildTiles() {
  GetListInBag();
  GetListEquiping();
  GetListBlueprint();
  GetListMaterial();
}

void EquipmentCollectionController::GetListInBag() {
  const EquipmentList& items = Owned().collection;
  // With 5 tiles and 3 items this hides tiles 3 and 4, and the loop binds 0 to 2 again. With 5
  // tiles and 7 items it hides none, and the loop creates two more.
  DisableAllEquipments(items.size());
  for (size_t place = 0; place < items.size(); ++place) {
    if (place < listInBag_.size()) {
      Show(*listInBag_[place], items[place]);
    } else {
      CreateEquipment(items[place]);
    }
  }
  view_.emptyBagHint->SetActive(items.empty());
}

void EquipmentCollectionController::GetListEquiping() {
  // Only categories with a worn item are shown again below, so without this the tile of an item
  // just taken off would stay on screen.
  DisableAllEquiping();
  for (const auto& item : Owned().equiping) CreateEquiping(item);
}

void EquipmentCollectionController::GetListBlueprint() {
  ClearList(listBlueprintInBag_);
  for (const auto& blueprint : Owned().blueprints) {
    if (blueprint->amount > 0) CreateBlueprint(blueprint);
  }
  // Judged by the tiles made, not by the records: blueprints whose amount is 0 get no tile and do
  // not keep the section open.
  view_.blueprintBag.section->SetActive(!listBlueprintInBag_.empty());
}

void EquipmentCollectionController::GetListMaterial() {
  ClearList(listMaterialInBag_);
  for (const auto& material : Owned().Materials()) {
    if (material->amount > 0) CreateMaterial(material);
  }
  view_.materialBag.section->SetActive(!listMaterialInBag_.empty());
}

void EquipmentCollectionController::CreateEquipment(const std::shared_ptr<Equipment>& item) {
  listInBag_.push_back(Instantiate(view_.equipmentPrefab, {.parent = view_.bag.Get()}));
  Show(*listInBag_.back(), item);
}

void EquipmentCollectionController::CreateEquiping(const std::shared_ptr<Equipment>& item) {
  // Category indices count from 1 here and slots from 0, so index 1 lands in slot 0. An index
  // outside the array makes at() throw std::out_of_range.
  Show(*view_.listViewEquip.at(ToIndex(item->category) - 1), item);
}

void EquipmentCollectionController::CreateBlueprint(const std::shared_ptr<Equipment>& blueprint) {
  listBlueprintInBag_.push_back(CreateCounter(view_.equipmentBlueprintPrefab, view_.blueprintBag, blueprint));
}

void EquipmentCollectionController::CreateMaterial(const std::shared_ptr<Equipment>& material) {
  listMaterialInBag_.push_back(CreateCounter(view_.materialPrefab, view_.materialBag, material));
}

void EquipmentCollectionController::DisableAllEquipments(size_t from) {
  for (size_t place = from; place < listInBag_.size(); ++place) listInBag_[place]->Hide();
}

void EquipmentCollectionController::DisableAllEquiping() {
  for (const Ref<SEquipment>& tile : view_.listViewEquip) tile->Hide();
}

void EquipmentCollectionController::ClearList(CounterTiles& tiles) {
  // The member is emptied first and the tiles are destroyed from the list that was taken out, so
  // it never holds a tile that is already destroyed.
  for (const Ref<SEquipmentBluePrint>& tile : std::exchange(tiles, {})) tile->Destroy();
}

}  // namespace quarnix
