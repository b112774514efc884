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

}  // namespace

EquipmentCollectionController::EquipmentCollectionController(CollectionView view) : view_(std::move(view)) {
  listInBag_.reserve(kRoomForTiles);
  Events().OnEquipmentChange.Add(this, &EquipmentCollectionController::UpdateEquipmentData);
}

Ref<SEquipment> EquipmentCollectionController::FirstEquipmentUI() const {
  return listInBag_.empty() ? nullptr : listInBag_.front();
}

void EquipmentCollectionController::UpdateEquipmentData() {
  RebuildTiles();
  SPlayer& player = *GameInstance().player;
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
  while (listInBag_.size() < items.size())
    listInBag_.push_back(Instantiate(view_.equipmentPrefab, {.parent = view_.bag.Get()}));
  for (size_t place = 0; place < listInBag_.size(); ++place) {
    if (place < items.size()) {
      Show(*listInBag_[place], items[place]);
    } else {
      listInBag_[place]->Hide();
    }
  }
  view_.emptyBagHint->SetActive(items.empty());
}

void EquipmentCollectionController::GetListEquiping() {
  for (const Ref<SEquipment>& tile : view_.listViewEquip) tile->Hide();
  for (const auto& item : Owned().equiping) Show(*view_.listViewEquip.at(ToIndex(item->category) - 1), item);
}

void EquipmentCollectionController::GetListBlueprint() {
  FillStrip(view_.blueprintBag, listBlueprintInBag_, Owned().blueprints);
}

void EquipmentCollectionController::GetListMaterial() {
  FillStrip(view_.materialBag, listMaterialInBag_, Owned().Materials());
}

template <class Counters>
void EquipmentCollectionController::FillStrip(const CollectionView::Strip& strip, CounterTiles& tiles,
                                              const Counters& counters) {
  for (const Ref<SEquipmentBluePrint>& tile : std::exchange(tiles, {})) tile->Destroy();
  for (const auto& counter : counters) {
    if (counter->amount <= 0) continue;
    tiles.push_back(Instantiate(strip.prefab, {.parent = strip.container.Get()}));
    tiles.back()->SetUpEquipmentInBag(counter);
  }
  strip.section->SetActive(!tiles.empty());
}

}  // namespace quarnix
