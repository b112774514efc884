#pragma once

#include <vector>

#include "data/config/SkillType.h"
#include "ui/popup/SPausingPopup.h"

namespace quarnix {

class Image;
class Label;
class SStarBoxContainer;
class Skill;

/// Shows the skills that are held and the recipes of all evolutions.
class SSkillSuggestionPopup : public SPausingPopup {};

/// A skill's tile with its stars.
class SSkillSuggestionBox : public BehaviourCore {
 public:
  void DisplaySkill(const Skill& skill);
  void DisplaySkill(SkillType type, int level, bool evolution);
  void DisplayBlackMask(bool display);

  Ref<Image> skillIcon, skillBackground, blackMask;
  Ref<SStarBoxContainer> starBoxContainer;
};

/// One recipe: an active skill at its last level and its partner make the evolution.
class SSkillSuggestionFormula : public BehaviourCore {
 public:
  void SetFormular();
  /// Darkens the parts that are not held. It follows SetFormular.
  void SetMask();

  SkillType activeSkilltype = SkillType::None;
  Ref<SSkillSuggestionBox> result, skill1, skill2;
  Ref<Label> skillName;
  /// How many of the two parts are held, or -1 once the skill has evolved.
  int priority = 0;

 private:
  SkillType relateSkillType_ = SkillType::None;
};

class SSkillSuggestionMenu : public BehaviourCore {
 public:
  std::vector<Ref<SSkillSuggestionBox>> activeSkillBoxes, passiveSkillBoxes;
  /// Siblings, and the only children of their parent.
  std::vector<Ref<SSkillSuggestionFormula>> formulas;

 private:
  void OnFirstFrame() override;
  void DisplayCurrentEquipedSkills();
  void DisplaySkillSuggestion();
};

}  // namespace quarnix
