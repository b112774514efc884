#pragma once

#include <memory>

#include "data/config/CollectibleType.h"
#include "data/config/EquipmentType.h"
#include "data/reward/IReward.h"
#include "ui/SGameUI.h"

namespace quarnix {

class Equipment;
class Image;
class Label;

/// The tile of one reward.
class SCollectibleItem : public SAnimAppearance {
 public:
  Ref<Image> background, icon;
  Ref<Label> amountText;
  /// Shown in place of a currency's own icon.
  Picture overrideIcon;
  /// Holds any reward's ID.
  CollectibleType collectibleType{};
  int id = 0;
  int amount = 0;

  Picture Icon() const;

  void SetCollectibleToDisplay(CollectibleType type, int count);
  /// `isAmountString` shows the amount as hours.
  virtual void SetRewardToDisplay(const IReward& reward, int count, bool isAmountString = false,
                                  bool isChangeBackGround = true);
  virtual void DisplayIcon();
  virtual void SetCollectedAmount(int count);
  void SetColor(Color color);
  void UpdateAmountWithAnimText(int newValue);

 protected:
  void ShowReward(const IReward& reward, int count, bool isChangeBackGround);

 private:
  TweenHandle countUp_;
};

/// A reward tile that does not give away which item or blueprint it holds.
class SCollectibleItemHideEquipment : public SCollectibleItem {
 public:
  Picture overrideEquipment, overrideBlueprint;

  void SetRewardToDisplay(const IReward& reward, int count, bool isAmountString = false,
                          bool isChangeBackGround = true) override;
};

/// The tile of one item.
class SEquipmentItem : public SAnimAppearance {
 public:
  Ref<Image> background, icon;
  /// Both may be left out.
  Ref<Image> backgroundCategory, iconCatagory;
  Picture questionMark;
  EquipmentType type{};
  int level = 1, tier = 1;
  std::shared_ptr<Equipment> equipment;

  void SetDisplay(std::shared_ptr<Equipment> item);
  /// Shows `type` and `tier`, whatever item it holds.
  virtual void DisplayIcon(bool isQuestionMark);
};

/// A tile that keeps its reward. Its owner writes the amount.
class SRewardContainer : public SAnimAppearance {
 public:
  Ref<Image> icon, background;
  Ref<Label> amount;
  std::shared_ptr<IReward> reward;

  void SetRewardToDisplay(std::shared_ptr<IReward> shown);
};

}  // namespace quarnix
