/*
 * Holds the player's equipment and keeps it consistent after a load. Worn items, the bag and items
 * of unknown kinds are separate lists, while blueprints and materials are counters found by
 * position. That position is computed from category and tier, so the order in which the counters
 * are built must match the lookups. Repair restores that order and sorts the items into the right
 * lists, and should run on a loaded collection before the lookups are used.
 */
#include "data/save/EquipmentCollection.h"

#include <algorithm>
#include <set>
#include <utility>

#include "data/json/DataError.h"
#include "data/reward/Collectible.h"
#include "engine/Log.h"

namespace quarnix {
namespace {

// The order matters: Material looks for Epic in the first half of the list and Legend in the
// second.
constexpr int kMaterialTiers[] = {kEpicTier, kLegendTier};
constexpr int kUnlistedIndex = -1;

// Categories count from 1 and positions from 0.
std::size_t PositionOf(EquipmentCategory category) { return ToIndex(category) - 1; }

/// The game finds a counter by its position, so a counter takes its identity from the place where it stands.
/// Its amount is held to a balance's bounds, which every gain saturates at.
template <class Counters>
void RepairCounters(Counters& counters, const Counters& fresh) {
  // Cuts off surplus counters and pads a short list with null pointers, which the loop then fills
  // from the fresh list.
  counters.resize(fresh.size());
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    if (!counters[i]) counters[i] = fresh[i];
    counters[i]->category = fresh[i]->category;
    counters[i]->tier = fresh[i]->tier;
    counters[i]->amount = std::clamp(counters[i]->amount, 0, kMostBalance);
  }
}

}  // namespace

EquipmentCollection::EquipmentCollection() {
  for (const EquipmentCategory category : kEquipmentCategories) {
    blueprints.push_back(std::make_shared<EquipmentBlueprint>(category, 0));
  }
}

EquipmentCollection::MaterialList EquipmentCollection::InstantiateMaterialList() {
  MaterialList counters;
  for (const int tier : kMaterialTiers) {
    for (const EquipmentCategory category : kEquipmentCategories) {
      counters.push_back(std::make_shared<EquipmentMaterial>(category, tier, 0));
    }
  }
  return counters;
}

EquipmentCollection::MaterialList& EquipmentCollection::Materials() {
  // An empty list means that the counters were not made yet, so code in this class should reach
  // them through here.
  if (materials.empty()) materials = InstantiateMaterialList();
  return materials;
}

bool EquipmentCollection::HasRoomFor(std::size_t items) const {
  return equiping.size() + collection.size() + unknownItems.size() + items <= kMostItems;
}

EquipmentBlueprint& EquipmentCollection::Blueprint(EquipmentCategory category) {
  return *blueprints.at(PositionOf(category));
}

EquipmentMaterial& EquipmentCollection::Material(EquipmentCategory category, int tier) {
  // With six categories, the Legend counter of the category with index 3 stands at 2 + 6 = 8.
  // Every tier but Epic lands in the Legend half, so callers must pass one of the two.
  return *Materials().at(PositionOf(category) + (tier == kEpicTier ? 0 : kEquipmentCategories.size()));
}

std::shared_ptr<Equipment> EquipmentCollection::GetEquipingWeapon() const {
  const auto weapon = std::ranges::find(equiping, EquipmentCategory::Weapon, &Equipment::category);
  return weapon == equiping.end() ? nullptr : *weapon;
}

int EquipmentCollection::CountMaterials(EquipmentCategory category, int tier) {
  // The tier is checked first because Material would answer for any other tier with a Legend
  // counter.
  return tier == kEpicTier || tier == kLegendTier ? Material(category, tier).amount : 0;
}

EquipmentCollection::MaterialList EquipmentCollection::GetListOfMaterialInstances(EquipmentCategory category,
                                                                                  int tier, int most) {
  MaterialList units;
  // The units are new objects, so changing one leaves the counter as it was. A `most` of 0 or less
  // gives an empty list.
  for (int left = std::min(CountMaterials(category, tier), most); left > 0; --left) {
    units.push_back(std::make_shared<EquipmentMaterial>(category, tier, 1));
    units.back()->index = kUnlistedIndex;
  }
  return units;
}

void EquipmentCollection::Repair() {
  // A counter that did not fit is made again at its place, and an item that did not fit is dropped.
  for (EquipmentList* items : {&equiping, &collection, &unknownItems}) std::erase(*items, nullptr);
  // The list is emptied first because the lambda below appends to it while the old entries are
  // still being walked.
  EquipmentList setAside = std::exchange(unknownItems, {});
  // Besides answering, this moves an unknown item into unknownItems, so a caller must drop the
  // item from its own list when it returns true.
  const auto setAsideIfUnknown = [this](const std::shared_ptr<Equipment>& item) {
    if (IsKnownKind(*item)) return false;
    Log("An item of the unknown kind {} is left out of the game", ToInt(item->type));
    unknownItems.push_back(item);
    return true;
  };

  std::set<EquipmentCategory> worn;
  for (const auto& item : std::exchange(equiping, {})) {
    if (setAsideIfUnknown(item)) continue;
    // The category must be set from the type before it is used to find out whether its slot is
    // taken.
    RepairItem(*item);
    // The first item of a category stays worn. Of two worn weapons, the second goes to the bag.
    item->isEquip = worn.insert(item->category).second;
    (item->isEquip ? equiping : collection).push_back(item);
  }
  std::erase_if(collection, setAsideIfUnknown);
  // Those that this version has come to know go back into the bag.
  for (const auto& item : setAside) {
    if (!setAsideIfUnknown(item)) collection.push_back(item);
  }
  // Runs last, so that it also covers the items that were just taken off or brought back from
  // unknownItems.
  for (const auto& item : collection) {
    RepairItem(*item);
    item->isEquip = false;
  }
  RepairCounters(blueprints, EquipmentCollection().blueprints);
  // An empty list is left alone, since Materials fills it on first use.
  if (!materials.empty()) RepairCounters(materials, InstantiateMaterialList());
}

// The binary search relies on kEquipmentTypes being sorted.
bool IsKnownKind(const Equipment& item) { return std::ranges::binary_search(kEquipmentTypes, item.type); }

void RepairItem(Equipment& item) {
  // Repair sets unknown kinds aside before it gets here, so this throw concerns other callers.
  if (!IsKnownKind(item)) {
    throw DataError("type", std::to_string(ToInt(item.type)) + " is no kind of item");
  }
  item.category = CategoryOf(item.type);
  item.KeepInBounds();
}

}  // namespace quarnix
