#pragma once

#include <memory>
#include <vector>

#include "core/MessageManager.h"
#include "data/config/SkillType.h"
#include "ui/Interaction.h"

namespace quarnix {

class Image;
class Label;
class SEquipingSkillIcon;
class SLevelupCard;
class SStarBoxContainer;

/// What the cards of one menu share.
struct CardGroup {
  /// False from the first pick on.
  bool buttonAvailable = true;
  Event<const SLevelupCard&> OnPanelClicked;
  /// The pick has won a bonus: the skill, and its level before the pick.
  Callback<SkillType, int> OnBonusSkillUpgrade;
  /// A card shows the partner of this held skill.
  Callback<SkillType> OnEvolutionRelateSkillAppeared;
};

/// Any card of the level-up menu. Of a group of them, only one can be picked.
class SLevelupCard : public SInteractable {
 public:
  virtual void EquipeSkill() = 0;

  std::shared_ptr<CardGroup> group;
  /// Darkens the card when another is picked.
  Ref<Image> blackCover;

 protected:
  /// Time to see the pick before the menu moves on.
  static constexpr float kPickSeconds = 0.3f;

  void OnCreated() override;
  /// False when the group's pick has been made already.
  bool TakePick();
  void SendPick(const Message::Data& pick) const;

 private:
  void DisplayBlackCover(const SLevelupCard& picked);
};

/// A skill on offer: what its next level gives, and which skills it helps to evolve.
class SSkillInfoDisplayer : public SLevelupCard {
 public:
  /// Shows the step from the level that is held to the next.
  void DisplayCurrentSkillData(SkillType type);
  /// Shows the skill as it is at that level, or with `isBonus` the step after it.
  void DisplaySkillData(SkillType type, int level, bool isBonus);

  void EquipeSkill() override;
  void EquipSkillWithoutBonus();

  SkillType CurrentSkillType() const { return currentSkillType_; }

  Ref<Label> skillName, description;
  Ref<SceneObject> newText, evolutionRelateBox;
  Ref<Image> background, contentBG, descriptionBG, skillIcon;
  Ref<SStarBoxContainer> starBox;
  std::vector<Ref<SEquipingSkillIcon>> evolutionRelateIcons;

 private:
  void DisplayLevel(SkillType type, int level);
  void DisplayRelateSkills();
  bool RollBonus() const;

  SkillType currentSkillType_ = SkillType::None;
  int currentSkillLevel_ = 0;
};

/// With the health card, what is offered once no skill can rise.
class SGoldDisplayer : public SLevelupCard {
 public:
  static constexpr int kCoins = 1000;

  void EquipeSkill() override;
};

class SHealthDisplayer : public SLevelupCard {
 public:
  void EquipeSkill() override;
};

}  // namespace quarnix
