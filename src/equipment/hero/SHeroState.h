#pragma once

#include <optional>

#include "engine/widgets/Pointer.h"
#include "equipment/ItemOrder.h"
#include "equipment/hero/EquipmentCollectionController.h"
#include "ui/SGameUI.h"

namespace quarnix {

class Button;
class Label;
class MergeEquipmentScreen;

/// The Hero tab: what the hero wears, the bag, and the health and damage that come of it.
class SHeroState : public SGameUI, public TapHandler {
 public:
  CollectionView view;
  Ref<Label> textHealth, textDamage;
  /// Only the one that leads to the other order is shown.
  Ref<Button> sortbyTierBtn, sortbyLevelBtn;
  Template<MergeEquipmentScreen> mergeScreenPrefab;
  SortType sortType = SortType::SortByTier;

  /// These two reorder the saved bag. GetListInBag shows the new order.
  void SortByTier() { Sort(SortType::SortByTier); }
  void SortByLevel() { Sort(SortType::SortByLevel); }
  void GetListInBag() { equipControl_->GetListInBag(); }
  void MergeBtn();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnPointerDown(const Pointer&) override;
  bool IsTappable() const override { return false; }

  void UpdateBag();
  void UpdateText();
  void ResortInBag() { Sort(sortType); }
  void Sort(SortType order);

  std::optional<EquipmentCollectionController> equipControl_;
};

}  // namespace quarnix
