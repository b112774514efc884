/*
 * Fills a menu with the held skills and with the evolution recipes, the most complete recipes
 * first. The menu does all its work once, on its first frame: it fills the boxes, then has each
 * formula draw its recipe and mask the parts that are not held. Masking also yields the priority
 * by which the formulas are then sorted.
 */
#include "skills/suggestion/SSkillSuggestionMenu.h"

#include "core/SGameInstance.h"
#include "data/SDataFactory.h"
#include "data/icons/IconManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "skills/Skill.h"
#include "skills/controller/SkillDataController.h"
#include "skills/level_up/SEquipingSkillIcon.h"
#include "skills/level_up/SStarBoxContainer.h"

namespace quarnix {

void SSkillSuggestionBox::DisplaySkill(const Skill& skill) {
  DisplaySkill(skill.skillType, skill.level, skill.evolution);
}

void SSkillSuggestionBox::DisplaySkill(SkillType type, int level, bool evolution) {
  // Skills borrow the backgrounds of these item tiers.
  constexpr int kEvolvedTier = 10, kActiveTier = 4, kPassiveTier = 3;
  // Evolution is tested first, so an evolved active skill gets the evolved background and not the
  // active one.
  const int tier = evolution ? kEvolvedTier : IsActiveSkill(type) ? kActiveTier : kPassiveTier;
  skillIcon->SetPicture(SkillIconOf(type, evolution));
  skillBackground->SetPicture(GameInstance().equipmentIconManager->GetEquipmentBackground(tier));
  // Boxes can be drawn more than once, so the old stars are cleared before the new level is lit.
  // Clearing last would leave the row black.
  starBoxContainer->ClearStarts();
  starBoxContainer->DisplayStarBox(evolution);
  starBoxContainer->DisplaySkillLevel(level);
}

void SSkillSuggestionBox::DisplayBlackMask(bool display) { blackMask->SetVisible(display); }

void SSkillSuggestionFormula::SetFormular() {
  const SDataFactory& tables = DataFactory();
  relateSkillType_ = tables.GetEvolutionRelateSkill(activeSkilltype);
  skill1->DisplaySkill(activeSkilltype, kMaxSkillLevel, false);
  // The required level is counted from 0: a table value of 0 is drawn as one star.
  skill2->DisplaySkill(relateSkillType_, tables.GetRelateSkillRequiredLevel(activeSkilltype) + 1, false);
  result->DisplaySkill(activeSkilltype, kMaxSkillLevel, true);
  skillName->SetText(tables.GetSkillName(activeSkilltype));
}

void SSkillSuggestionFormula::SetMask() {
  const SkillDataController& held = *GameInstance().skillDataController;
  const Skill* active = held.GetSkill(activeSkilltype);
  // The partner's type was looked up by SetFormular, which is why that has to run first.
  const Skill* partner = held.GetSkill(relateSkillType_);
  skill1->DisplayBlackMask(!active);
  skill2->DisplayBlackMask(!partner);
  result->DisplayBlackMask(!active || !partner);
  // Only holding a part counts here, not its level. Both parts give 2, one gives 1 and none gives
  // 0, while -1 puts a recipe that is already done below even those with nothing held.
  priority = active && active->evolution ? -1 : int(active != nullptr) + int(partner != nullptr);
}

void SSkillSuggestionMenu::OnFirstFrame() {
  DisplayCurrentEquipedSkills();
  DisplaySkillSuggestion();
}

void SSkillSuggestionMenu::DisplayCurrentEquipedSkills() {
  size_t activeIndex = 0, passiveIndex = 0;
  for (const auto& skill : GameInstance().skillDataController->equipedSkill) {
    // Active and passive skills fill their own boxes, each with its own index. The remainder keeps
    // the index in range: with six boxes, a seventh skill would overwrite the first.
    SSkillSuggestionBox& box = IsActiveSkill(skill->skillType)
                                   ? *activeSkillBoxes[activeIndex++ % activeSkillBoxes.size()]
                                   : *passiveSkillBoxes[passiveIndex++ % passiveSkillBoxes.size()];
    box.DisplaySkill(*skill);
    box.Object().SetActive(true);
  }
}

void SSkillSuggestionMenu::DisplaySkillSuggestion() {
  for (const Ref<SSkillSuggestionFormula>& formula : formulas) {
    formula->SetFormular();
    formula->SetMask();
  }
  // An exchange sort, highest priority first: 0, 2, 1 becomes 2, 0, 1 after the first place and 2,
  // 1, 0 after the second. Once the inner loop ends, the formula at this place is final, so its
  // position among the siblings can be set at once.
  for (size_t place = 0; place < formulas.size(); ++place) {
    for (size_t later = place + 1; later < formulas.size(); ++later) {
      if (formulas[place]->priority < formulas[later]->priority) std::swap(formulas[place], formulas[later]);
    }
    formulas[place]->Object().SetSiblingIndex(int(place));
  }
}

}  // namespace quarnix
