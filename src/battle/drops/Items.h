#pragma once

#include "battle/drops/Item.h"
#include "battle/feedback/ObjectIndicatorController.h"
#include "engine/scene/Template.h"

namespace quarnix {

/// An orb of experience.
class SExpItem : public Item {
 public:
  float Speed() const override { return 40; }

  float exp = 0;
  float volume = 0.5f;

 private:
  void OnPlayerCollided() override;
  void OnEnabled() override;
  void OnDisabled() override;
};

/// A coin or a bag of them.
class SCoinItem : public Item {
 public:
  int numberOfCoins = 0;
  /// Whether every chapter adds `increasement` coins.
  bool increaseByEachChapter = false;
  int increasement = 0;

 private:
  void OnPlayerCollided() override;
};

class SHealthItem : public LimitedItem {
 public:
  SHealthItem() : LimitedItem(ItemType::Health) {}

 private:
  void OnPlayerCollided() override;
};

/// Draws in every orb and coin on the field.
class SMagnetItem : public LimitedItem {
 public:
  SMagnetItem() : LimitedItem(ItemType::Magnet) {}

 private:
  void OnPlayerCollided() override;
};

class SDynamiteItem : public LimitedItem {
 public:
  SDynamiteItem() : LimitedItem(ItemType::Dynamite) {}

 private:
  void OnPlayerCollided() override;
};

/// Freezes the horde.
class SSnowFlakeItem : public LimitedItem {
 public:
  SSnowFlakeItem() : LimitedItem(ItemType::SnowFlake) {}

 private:
  void OnPlayerCollided() override;
};

/// The fire that surrounds the hero for a while.
class SAmaterasuFX : public BehaviourCore {
 public:
  static constexpr float kSeconds = 7;

 private:
  void OnEnabled() override;
};

class SAmaterasuItem : public LimitedItem {
 public:
  SAmaterasuItem() : LimitedItem(ItemType::Amateratsu) {}

  Template<SAmaterasuFX> amaterasuFXPrefab;

 private:
  void OnCreated() override;
  void OnPlayerCollided() override;
};

/// Adds blueprints of one category to the run's reward.
class SBlueprintBoxItem : public Item {
 private:
  void OnPlayerCollided() override;
};

/// Adds items of one tier to the run's reward.
class SEquipmentBoxItem : public Item {
 private:
  void OnPlayerCollided() override;
};

/// The skill chest that a boss leaves, and the arena's coin chest.
class SSkillChest : public Item {
 public:
  Callback<> OnThisChestOpened;
  SkillChestRewardType rewardType = SkillChestRewardType::Skill;
  IndicatorType indicatorType = IndicatorType::SkillChest;
  bool assignIndicatorOnEnable = true;

 private:
  void OnPlayerCollided() override;
  void OnEnabled() override;
};

/// A pickup that only chimes.
class DiamondItem : public Item {};

}  // namespace quarnix
