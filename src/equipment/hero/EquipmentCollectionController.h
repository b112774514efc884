#pragma once

#include <array>
#include <vector>

#include "core/ClassInstanceCore.h"
#include "data/config/EquipmentType.h"
#include "engine/scene/Template.h"

namespace quarnix {

class Equipment;
class SEquipment;
class SEquipmentBluePrint;
class SceneObject;

/// Where the hero screen shows the collection, and with which tiles.
struct CollectionView {
  /// A row of counters, which is hidden with its heading while it is empty.
  struct Strip {
    Ref<SceneObject> section, container;
  };

  /// By category.
  std::array<Ref<SEquipment>, kEquipmentCategories.size()> listViewEquip;
  Ref<SceneObject> bag, emptyBagHint;
  Template<SEquipment> equipmentPrefab;
  Strip blueprintBag, materialBag;
  Template<SEquipmentBluePrint> equipmentBlueprintPrefab, materialPrefab;
};

/// Turns the saved collection into tiles, and follows every change of it up with the hero's numbers and a
/// save.
class EquipmentCollectionController : public ClassInstanceCore {
 public:
  explicit EquipmentCollectionController(CollectionView view);

  /// Empty while the bag has never held anything.
  Ref<SEquipment> FirstEquipmentUI() const;

  /// The bag, the worn items, the blueprints and the materials.
  void RebuildTiles();
  /// Tile k shows item k. Tiles are kept and bound anew, since this runs twice for every change.
  void GetListInBag();

 private:
  using CounterTiles = std::vector<Ref<SEquipmentBluePrint>>;

  void UpdateEquipmentData();
  void GetListEquiping();
  void GetListBlueprint();
  void GetListMaterial();
  void CreateEquipment(const std::shared_ptr<Equipment>& item);
  void CreateEquiping(const std::shared_ptr<Equipment>& item);
  void CreateBlueprint(const std::shared_ptr<Equipment>& blueprint);
  void CreateMaterial(const std::shared_ptr<Equipment>& material);
  /// Hides the bag's tiles from that place on.
  void DisableAllEquipments(size_t from);
  void DisableAllEquiping();
  static void ClearList(CounterTiles& tiles);

  CollectionView view_;
  std::vector<Ref<SEquipment>> listInBag_;
  CounterTiles listBlueprintInBag_, listMaterialInBag_;
};

}  // namespace quarnix
