/*
 * Decides what an item needs to reach its next tier, and carries out merges on the save. A Recipe
 * reads the row for the item's tier and tests candidates against it, and both the single evolution
 * and the passes of merge all rest on it. Candidate order matters, because the first ones that fit
 * are taken.
 */
#include "equipment/merge/MergeRules.h"

#include <algorithm>
#include <utility>

#include "core/ServiceAccess.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "equipment/ItemOrder.h"

namespace quarnix {
namespace {

/// Takes them all out of the save, and returns the highest of their levels.
int Consume(Equipment& main, const EquipmentList& ingredients) {
  // With a main item at level 12 and ingredients at 30 and 7, the result is 30.
  int level = 1;
  const auto consume = [&level](Equipment& item) {
    level = std::max(level, item.level);
    item.isEquip = false;
    item.Remove();
  };
  consume(main);
  for (const auto& ingredient : ingredients) consume(*ingredient);
  return level;
}

/// The item keeps its identity, and moves to the end of the bag and of the candidates.
void Merge(const std::shared_ptr<Equipment> main, const EquipmentList& ingredients, EquipmentList& candidates,
           EquipmentList& results) {
  main->level = Consume(*main, ingredients);
  ++main->tier;
  main->StoreInTheirPlace();

  for (const auto& ingredient : ingredients) {
    std::erase(candidates, ingredient);
    // An ingredient may itself have come from an earlier merge. It no longer exists, so it must
    // not be reported as a result.
    std::erase(results, ingredient);
  }
  // The caller passes an element of candidates as main, which is why main is held by value: a
  // reference would point at another element after these erasures.
  std::erase(candidates, main);
  candidates.push_back(main);
  if (std::ranges::find(results, main) == results.end()) results.push_back(main);
}

}  // namespace

// Only a reference to the item is kept, so a recipe must not outlive it. At God tier the row stays
// empty, and nothing is accepted.
Recipe::Recipe(const Equipment& main) : main_(main) {
  if (main.tier < kGodTier) row_ = ServiceAccess::DataFactory().GetUpTierConfig(main.tier);
}

bool Recipe::Accepts(const Equipment& candidate) const {
  if (row_.empty() || &candidate == &main_) return false;
  // The first entry decides for the whole row, so a row is taken to hold one kind of entry
  // throughout.
  if (row_.front() == kSameItem) return candidate.type == main_.type && candidate.tier == main_.tier;
  return candidate.category == main_.category && candidate.tier == main_.GetBaseTier();
}

EquipmentList Recipe::FindIngredients(std::span<const std::shared_ptr<Equipment>> candidates) const {
  EquipmentList found;
  for (const auto& candidate : candidates) {
    if (!Accepts(*candidate)) continue;
    found.push_back(candidate);
    if (found.size() == row_.size()) return found;
  }
  // A row that is only partly filled counts as nothing: one match for a row of two returns an
  // empty list.
  return {};
}

bool Recipe::IsFilledBy(std::span<const std::shared_ptr<Equipment>> candidates) const {
  if (row_.empty()) return false;
  size_t found = 0;
  for (const auto& candidate : candidates) {
    if (Accepts(*candidate) && ++found == row_.size()) return true;
  }
  if (row_.front() == kSameItem) return false;
  const int materials = ServiceAccess::DataController().GetGameData().equipments.CountMaterials(
      main_.category, main_.GetBaseTier());
  // With a row of two and one item found, a single stored material is enough. The subtraction
  // cannot wrap, since a full row has returned already.
  return std::cmp_greater_equal(materials, row_.size() - found);
}

EquipmentList OwnedItems() {
  const EquipmentCollection& owned = ServiceAccess::DataController().GetGameData().equipments;
  EquipmentList items = owned.equiping;
  items.insert(items.end(), owned.collection.begin(), owned.collection.end());
  return items;
}

bool IsListedForMerge(const Equipment& item) {
  return item.ID() == Equipment::kEquipmentID && item.tier < kGodTier;
}

std::shared_ptr<Equipment> Evolve(const std::shared_ptr<Equipment>& main, const EquipmentList& ingredients) {
  std::shared_ptr<Equipment> evolved = main->Clone();
  evolved->level = Consume(*main, ingredients);
  ++evolved->tier;
  evolved->StoreInTheirPlace();
  return evolved;
}

bool CanMergeAny(EquipmentList candidates) {
  OrderByLevelAlone(candidates);
  // Written as place + 1 < size because size - 1 would wrap around for an empty list.
  for (size_t place = 0; place + 1 < candidates.size(); ++place) {
    const Equipment& main = *candidates[place];
    if (main.tier < kEpicTier && Recipe(main).IsFilledBy(std::span(candidates).subspan(place + 1)))
      return true;
  }
  return false;
}

int MergePass(EquipmentList& candidates, EquipmentList& results) {
  int merges = 0;
  for (size_t place = 0; place + 1 < candidates.size(); ++place) {
    // Each merge removes items and puts the main one at the end, so the order is restored before
    // the next place is read. Items that the index passes over because of this are left to the
    // next pass.
    OrderByLevelAlone(candidates);
    const Equipment& main = *candidates[place];
    // The tier is tested before the merge, so an item one tier below Epic can still become Epic,
    // and is then left alone.
    if (main.tier >= kEpicTier) continue;
    const EquipmentList ingredients = Recipe(main).FindIngredients(std::span(candidates).subspan(place + 1));
    if (ingredients.empty()) continue;
    Merge(candidates[place], ingredients, candidates, results);
    ++merges;
  }
  return merges;
}

}  // namespace quarnix
