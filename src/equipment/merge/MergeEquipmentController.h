#pragma once

#include <string>
#include <vector>

#include "core/ClassInstanceCore.h"
#include "engine/scene/Template.h"
#include "equipment/ItemOrder.h"

namespace quarnix {

class Button;
class Label;
class SChoosingEquipment;
class SEquipmentEvolve;
class SEquipmentMerge;
class SceneObject;

/// The parts of the merge screen that its controller fills, shows and hides.
struct MergeView {
  Ref<SceneObject> bag;
  /// The layout for several ingredients, with its holders.
  Ref<SceneObject> ingredientNormal, slotMain;
  std::vector<Ref<SceneObject>> subSlot;
  /// The layout for a single ingredient, with its holders.
  Ref<SceneObject> ingredientFlexible, slotMainflexible, blueprintSlot;
  Ref<SceneObject> evolveSlot;
  /// Shown while no item is chosen.
  Ref<SceneObject> hint, emptyBench;
  /// Holds the three texts.
  Ref<SceneObject> info;
  /// Stands in for the evolve button while ingredients are missing, and holds the text that names them.
  Ref<SceneObject> prompt;
  Ref<Label> txtMissing;
  Ref<Label> txtMaxLevel, txtValue, txtNewSkill;
  Ref<Button> btnEvolve, sortbyTierBtn, sortbyLevelBtn, mergeAllBtn;

  Template<SEquipmentMerge> equipment;
  Template<SChoosingEquipment> choosingEquipment;
  Template<SEquipmentEvolve> equipmentEvolve;
};

/// The merge screen's list and slots. The first tap on the list chooses the item to evolve, and the next ones
/// its ingredients.
class MergeEquipmentController : public ClassInstanceCore {
 public:
  explicit MergeEquipmentController(MergeView view);

  /// These two list the owned items afresh.
  void SortTierEquipment() { Sort(SortType::SortByTier); }
  void SortLevelEquipment() { Sort(SortType::SortByLevel); }
  /// Shows the list as it stands.
  void SetUpMergeEquipment();
  /// Back to no item chosen.
  void ClearScreen();

  /// Whether an item and all its ingredients are chosen.
  bool CanEvolve() const;
  /// The item to evolve, and then its ingredients.
  EquipmentList ChosenItems() const;
  /// Returns the new item. The choice stays on the screen until it is cleared.
  std::shared_ptr<Equipment> EvolveEquipment();
  /// Merges what it can below Epic, and returns the items that came of it.
  EquipmentList MergeAll();

 private:
  void HandleMergeEquipment(SEquipmentMerge& tile);
  void HandleMainEquipment() { ClearScreen(); }
  void HandleSubEquipment(SChoosingEquipment& slot);

  void Sort(SortType order);
  void GetListMerge();
  void SetIndexMergeEquipment(size_t tilesInUse);
  void ChooseMain(const std::shared_ptr<Equipment>& item);
  void SetUpIngredient(const std::vector<int>& row);
  void AddIngredient(SEquipmentMerge& tile);
  void UpdateBag();
  void ShowTiles(const EquipmentList& items);
  void ShowInfo();
  void HideInfo();
  void DisableSubSlot();
  void CheckEvolve();
  std::string MissingText() const;
  Ref<SChoosingEquipment> AddSlot(SceneObject& holder);

  MergeView view_;
  EquipmentList listMergeEquipment_, listChoosingEquipment_;
  /// Kept and bound anew by position. Those in use come first.
  std::vector<Ref<SEquipmentMerge>> listSMergeEquipment_;
  std::vector<Ref<SChoosingEquipment>> listSchoosing_;
  std::shared_ptr<Equipment> main_;
  Ref<SChoosingEquipment> uptieirEquipment_;
  Ref<SEquipmentEvolve> evolveEquipment_;
  /// The passes of merge all that merged something, over the life of the screen.
  int mergeCount_ = 0;
};

}  // namespace quarnix
