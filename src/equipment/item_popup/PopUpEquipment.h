#pragma once

#include <array>
#include <memory>

#include "data/reward/Equipment.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix {

class Animator;
class Button;
class DowngradeEquipmentMenu;
class IEquipmentDisplayer;
class Image;
class Label;

class Widget;
struct TierInfo;

/// The line of the item popup that tells what one rarity adds.
class STierInfo : public Component {
 public:
  Ref<Image> icon;
  Ref<Label> description;
  /// For a rarity that is reached, and for one that is not.
  std::array<Picture, 2> sprites;

  void SetInfo(const TierInfo& info, int tier);
  void SetUnlock(bool isUnlock);
};

/// All about one owned item, with the buttons that wear it, upgrade it and reset it. It changes the saved
/// records and announces that; the hero screen does the saving.
class PopUpEquipment : public SPopupMenu {
 public:
  /// The tiers of the info boxes.
  static constexpr std::array kInfoTiers{kGoodTier, kBetterTier, kEpicTier, kLegendTier, kGodTier};

  /// The tile that opened the popup, if one did.
  Ref<IEquipmentDisplayer> equipmentDisplayer;
  Ref<DowngradeEquipmentMenu> downgradeEquipmentMenu;

  Ref<Button> btnEquip, btnUnequip, downgradeButton;
  /// Greyed while the item cannot be upgraded.
  Ref<Widget> upgradeButtons;
  Ref<Label> textName, textDescription, textTier, txtLevelTop, textLevel, textValue;
  Ref<Label> textCoinRequire, textBlueprintRequire;
  /// Of a price that the player cannot pay.
  Color shortColor;
  Ref<Image> bgEquipment, bgCategory, iconCategory, imgEquipment, imgTier, blueprintIcon, iconAtk, iconHp;
  std::array<Ref<STierInfo>, kInfoTiers.size()> infoBoxes;
  Ref<Animator> flashAnimator;
  AudioClip sfxEquipEquipment;

  void SetUpPopup(std::shared_ptr<Equipment> item);
  /// Reads the item again after a reset.
  void RefreshEquipmentData();

  void BtnEquip();
  void BtnUnequip();
  /// One level. False if the rules refuse it.
  bool BtnUpgrade();
  void BtnUpgradeWithAnimation();
  /// As many levels as the player can pay for.
  void BtnFastUpgrade();
  void CloseBtn() { DestroyWithAnimation(); }

 private:
  void OnCreated() override;
  void OnFirstFrame() override { UpdateRequire(); }

  bool CheckIfEquiped() const;
  void SetUpEquipment();
  void UpdateInfo();
  void UpdateRequire();
  void UpdateTierDescriptions();
  void UpdateUnlockInfoTier();
  void SetSubTierString();
  void DisplayPowerIcon(EquipmentCategory category);
  void SetupDowngradeButton();
  void TrackUpgrade(int coinsPaid) const;
  void FinishWearing();
  void PlayFlashAnimation();
  void PlaySfxEquipEquipment() const;

  std::shared_ptr<Equipment> equipment_;
};

}  // namespace quarnix
