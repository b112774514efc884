#pragma once

#include "equipment/tiles/SEquipment.h"

namespace quarnix {

/// An item or a single material in the merge screen's list. Its arrow says that it can evolve.
class SEquipmentMerge : public SEquipment {
 public:
  enum class Look { Free, Chosen, Locked };

  Ref<Widget> checkedMark, lockMark, equipedTag;

  void SetUpEquipmentInBag(std::shared_ptr<Equipment> item) override;
  void BtnEquipment() override;
  /// Only a free tile takes taps.
  void SetLook(Look look);
  void SetColor(Color color);

 private:
  bool DeservesUpgradeIcon() const override;
};

/// The slot of the item to evolve, or of one ingredient. It takes taps while it is filled.
class SChoosingEquipment : public SEquipmentMerge {
 public:
  bool isMain = false;
  /// How faint an empty slot is.
  float emptyAlpha = 1;

  void Fill(std::shared_ptr<Equipment> item);
  /// What the slot asks for while it is empty: that very kind of item, or any of its category and tier.
  void SetPlaceHolder(std::shared_ptr<Equipment> item, bool anyOfCategory);
  /// Empties the slot.
  void ResetDisplay();
  void BtnEquipment() override;

 private:
  void SetupChoosingEquipment(const Equipment& item);

  std::shared_ptr<Equipment> placeHolder_;
  bool anyOfCategory_ = false;
};

/// A blueprint in a list of things to merge.
class SEquipmentBlueprintMerge : public SEquipmentMerge {
 public:
  void SetUpEquipmentInBag(std::shared_ptr<Equipment> blueprint) override;
  void BtnEquipment() override;
};

/// The slot of a blueprint that goes into a merge.
class SBlueprintChoosing : public SChoosingEquipment {
 public:
  void SetUpEquipmentInBag(std::shared_ptr<Equipment> blueprint) override;
  void BtnEquipment() override;
};

/// Shows its item as it will be a tier higher.
class SEquipmentEvolve : public SEquipment {
 public:
  void SetUpEquipmentInBag(std::shared_ptr<Equipment> item) override;
};

/// An ingredient on its way into the evolved item.
class SIngredientEquipment : public SEquipment {
 public:
  Ref<SAnimAppearance> animAppearance;
  Ref<Widget> canvasGroup;

  /// Flies there, shrinking and fading.
  void TriggerTransition(Vec3 destination, float duration);
  void ResetTransform();

 private:
  void OnCreated() override;

  std::optional<Vec3> defaultLocalPosition_;
};

}  // namespace quarnix
