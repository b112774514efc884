#pragma once

#include <span>

#include "data/reward/Equipment.h"

namespace quarnix {

/// What one item needs in order to reach its next tier.
class Recipe {
 public:
  /// The entries of a row of ingredients.
  static constexpr int kSameItem = 0, kSameCategory = 1;

  explicit Recipe(const Equipment& main);

  /// One entry for each ingredient. An item whose row is empty cannot evolve, nor can one of the highest
  /// tier.
  const std::vector<int>& Row() const { return row_; }
  /// Never the item itself.
  bool Accepts(const Equipment& candidate) const;
  /// The first candidates that fill the row, or none if they are too few.
  EquipmentList FindIngredients(std::span<const std::shared_ptr<Equipment>> candidates) const;
  /// Whether the candidates fill the row, with the stored materials after them. The materials are counted,
  /// not listed, since a player may hold any number of them.
  bool IsFilledBy(std::span<const std::shared_ptr<Equipment>> candidates) const;

 private:
  const Equipment& main_;
  std::vector<int> row_;
};

/// The worn items, and then those in the bag.
EquipmentList OwnedItems();

/// Whether the merge screen lets the player choose the item to evolve: an item that is owned, not a material,
/// and below God tier.
bool IsListedForMerge(const Equipment& item);

/// Uses up the item and the ingredients, and puts a new item into the bag: a tier higher, at the highest
/// level among them.
std::shared_ptr<Equipment> Evolve(const std::shared_ptr<Equipment>& main, const EquipmentList& ingredients);

/// Goes once through the candidates, highest level first, and merges what it can below Epic. The candidates
/// and the results are kept in step with the save. Returns the number of merges.
int MergePass(EquipmentList& candidates, EquipmentList& results);
/// Whether a pass would merge anything.
bool CanMergeAny(EquipmentList candidates);

}  // namespace quarnix
