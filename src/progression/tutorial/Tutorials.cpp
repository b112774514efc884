#include "progression/tutorial/Tutorials.h"

#include "core/GameEvent.h"

namespace quarnix {

void TutorialPopup::SelectTab(FunctionType tab) { Events().ActiveNavButton(ToInt(tab)); }

void STalentTutorial::ClickFirstTalent() { Events().OnFirstTalentClicked(); }
void STalentTutorial::ClickUpgradeButton() { Events().OnTalentTooltipClicked(); }

}  // namespace quarnix
