#pragma once

#include <array>

#include "data/reward/Equipment.h"
#include "engine/scene/Template.h"
#include "ui/SGameUI.h"

namespace quarnix {

class Label;
class RigView;
class SEquipment;
class SGatchaChestRewardDisplayer;
class SIngredientEquipment;

/// The show that follows a merge. It plays whenever it is displayed, and is as new once it is hidden.
class FusionScreen : public SAnimAppearance {
 public:
  /// The burst, and the light behind the result.
  Ref<RigView> fuseEffect, fuseEffectBegin;
  Ref<SAnimAppearance> title, continueButton;

  void Display() override { SGameUI::Display(); }

 protected:
  void StartFusion();
  /// Pops the result and the title in, and lets the light unfold.
  void Reveal(SAnimAppearance& result);

 private:
  void OnCreated() override;
  void OnEnabled() override { StartCoroutine(Play()); }
  void OnDisabled() override;

  virtual Routine Play() = 0;
  virtual void ResetScreen() = 0;

  void HideFusionAnimation();
  void ChangeToNextAnimation();
};

/// One evolution: the ingredients fly together and the new item bursts out of them.
class SMergeAnimationScreen : public FusionScreen {
 public:
  Ref<SceneObject> destination;
  Ref<SEquipment> evoledEquipment;
  Ref<Label> evolvedName;
  Ref<SAnimAppearance> evoledEquipmentAppearance;
  /// Left, middle and right.
  std::array<Ref<SIngredientEquipment>, 3> ingredients;

  /// Two or three items are shown flying. Any other number is not shown.
  void SetEquipmentsToDisplay(const EquipmentList& shown, std::shared_ptr<Equipment> result);

 private:
  Routine Play() override;
  void ResetScreen() override;
  void TriggerFusionTransition();

  std::vector<Ref<SIngredientEquipment>> flying_;
};

/// Merge all: one burst, and then the results one by one.
class SMergeAllAnimationScreen : public FusionScreen {
 public:
  Template<SGatchaChestRewardDisplayer> evoledEquipmentPrefab;
  Ref<SAnimAppearance> resultDisplayer;
  Ref<SceneObject> resultContainer;

  void SetEquipmentsToDisplay(EquipmentList results) { results_ = std::move(results); }

 private:
  Routine Play() override;
  void ResetScreen() override;

  EquipmentList results_;
};

}  // namespace quarnix
