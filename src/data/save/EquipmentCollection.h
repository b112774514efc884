#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "data/json/Fields.h"
#include "data/reward/Equipment.h"

namespace quarnix {

/// The items, blueprints and materials that the player owns.
class EquipmentCollection {
 public:
  using MaterialList = std::vector<std::shared_ptr<EquipmentMaterial>>;

  /// The most items that the player owns, worn, in the bag or of unknown kinds. Without a bound, the chests
  /// made a save too large to be written, and every later one with it. A save with as many of the largest
  /// item takes under 1.5 MiB, which older versions still read. A gain that the player pays for is refused
  /// before it is paid; wearing, merging and evolving move or take items, and are never refused.
  static constexpr std::size_t kMostItems = 10'000;

  EquipmentCollection();

  /// The twelve counters: Epic of each category, then Legend. They are made when first asked for.
  MaterialList& Materials();

  /// The saved counters themselves.
  EquipmentBlueprint& Blueprint(EquipmentCategory category);
  EquipmentMaterial& Material(EquipmentCategory category, int tier);

  /// Whether that many more items fit within `kMostItems`. A save of an older version may hold more.
  bool HasRoomFor(std::size_t items) const;

  /// Empty when no weapon is worn.
  std::shared_ptr<Equipment> GetEquipingWeapon() const;

  /// How many materials of that category and tier there are: none but at Epic and Legend.
  int CountMaterials(EquipmentCategory category, int tier);
  /// Up to `most` of a counter's materials as new single units, which the merge screen lists beside the
  /// items.
  MaterialList GetListOfMaterialInstances(EquipmentCategory category, int tier, int most);

  /// Mends what is plain to mend in a collection that was read from a file, and throws a `DataError` for the
  /// rest. Items of a kind that the tables do not know are set aside.
  void Repair();

  /// The worn items, at most one of each category.
  EquipmentList equiping;
  /// The bag.
  EquipmentList collection;
  /// One counter for each category, in order.
  std::vector<std::shared_ptr<EquipmentBlueprint>> blueprints;

  QUARNIX_FIELDS(equiping, collection, blueprints, materials, unknownItems)

 private:
  static MaterialList InstantiateMaterialList();

  MaterialList materials;
  /// Items of kinds that this version does not know, from a later one or an edited file. The game never sees
  /// them, and the file keeps them until a version that knows them puts them back into the bag.
  EquipmentList unknownItems;
};

/// Whether the tables know the item's kind.
bool IsKnownKind(const Equipment& item);

/// Sets an item's category from its type and brings its tier and level within those that exist. An unknown
/// type throws a `DataError`.
void RepairItem(Equipment& item);

}  // namespace quarnix
