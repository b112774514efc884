#pragma once

#include <memory>

#include "engine/scene/Template.h"
#include "equipment/tiles/IEquipmentDisplayer.h"
#include "equipment/tiles/ItemFace.h"
#include "ui/Interaction.h"

namespace quarnix {

class PopUpEquipment;

/// The tile of an owned item. A tap opens the item's popup.
class SEquipment : public SInteractable, public ItemFace, public IEquipmentDisplayer {
 public:
  std::shared_ptr<Equipment> equipment;
  /// Left out of tiles that take no taps.
  Ref<Button> equipmentBtn;
  /// May be left out.
  Ref<Image> upgradeIcon;
  Template<PopUpEquipment> popUpEquipment;

  /// A new item reads "New" this once, and is new no longer.
  virtual void SetUpEquipmentInBag(std::shared_ptr<Equipment> item);
  void RefreshEquipment() override { SetUpEquipmentInBag(equipment); }
  void DisplayUpgradeIconIfPossible();
  void HideUpgradeIcon();
  virtual void BtnEquipment();

  bool IsTappable() const override { return equipmentBtn && equipmentBtn->IsInteractable(); }
  void SetTappable(bool tappable);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  virtual bool DeservesUpgradeIcon() const;
};

/// The tile of one category's blueprints.
class SEquipmentBluePrint : public SEquipment {
 public:
  Ref<Label> txtAmount;

  void SetUpEquipmentInBag(std::shared_ptr<Equipment> counter) override;
  void BtnEquipment() override;
};

class SEquipmentMaterial : public SEquipmentBluePrint {
 public:
  void BtnEquipment() override;
};

}  // namespace quarnix
