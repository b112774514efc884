#include "battle/chests/SItemBox.h"

#include <fmt/format.h>

#include "battle/drops/RunRewards.h"
#include "battle/stats/RunChapter.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataFactory.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTweens.h"
#include "skills/Skill.h"
#include "skills/controller/SkillDataController.h"
#include "skills/level_up/SEquipingSkillIcon.h"
#include "skills/level_up/SStarBoxContainer.h"

namespace quarnix {
namespace {

constexpr Color kTransparent = kWhite.WithAlpha(0);
constexpr float kFadeSeconds = 0.3f;

struct SkillBoxEvents {
  Event<const SSkillBox&> OnSameSkillChecked;
};

}  // namespace

void SItemBox::ActivateBorder() {
  TweenColor(*shinningOutline, kTransparent, kWhite, {.seconds = kFadeSeconds, .time = TimeBase::Real});
}

void SItemBox::TriggerBorderFlickeringEffect() {
  ActivateBorder();
  FadeBorderOut(kFadeSeconds);
}

void SItemBox::FadeBorderOut(float delay) {
  TweenColor(*shinningOutline, kWhite, kTransparent,
             {.seconds = kFadeSeconds, .delay = delay, .time = TimeBase::Real});
}

Routine SItemBox::FlashBorder() {
  shinningOutline->SetColor(kWhite);
  co_yield RealSeconds(0.05f);
  shinningOutline->SetColor(kTransparent);
}

void SItemBox::TriggeFlashEffect() {
  background->SetPicture(yellowBackground);
  Display();
}

void SItemBox::ChangeCanvasOrder() { canvas->SetSorting(true, 2); }

void SItemBox::ResetCanvasOrder() { canvas->overrideSorting = false; }

void SItemBox::DisplayCard(std::string_view name, std::string_view description, Color header) {
  rewardBox->icon->SetPicture(icon->GetPicture());
  rewardBox->itemName->SetText(name);
  rewardBox->description->SetText(description);
  rewardBox->nameBackground->SetColor(header);
  rewardBox->starBoxContainer->HideStarBox();
  rewardBox->Display();
}

void SSkillBox::OnCreated() {
  GetScene().Shared<SkillBoxEvents>().OnSameSkillChecked.Add(this, &SSkillBox::CheckSameSkill);
}

void SSkillBox::SetDisplay() {
  const Skill* skill = GameInstance().skillDataController->GetSkill(skillType);
  if (!skill) return;
  reachMaxLevel_ = skill->ReachMaxLevel();
  icon->SetPicture(SkillIconOf(skillType, reachMaxLevel_));
}

void SSkillBox::DisplayRewardBox() {
  GetScene().Shared<SkillBoxEvents>().OnSameSkillChecked(*this);
  const int level = GameInstance().skillDataController->GetCurrentSkillLevel(skillType);
  const Color activeHeader = reachMaxLevel_ ? kActiveSkillEvolutionColor : kActiveSkillColor;
  DisplayCard(DataFactory().GetSkillName(skillType), DataFactory().GetSkillDescription(skillType, level),
              IsActiveSkill(skillType) ? activeHeader : kPassiveSkillColor);
  rewardBox->starBoxContainer->DisplayStarBox(reachMaxLevel_);
  rewardBox->starBoxContainer->DisplaySkillLevel(level + addtionalLevel_);
}

void SSkillBox::GetReward() { Events().OnSkillChestAcquired(skillType, 0); }

void SSkillBox::CheckSameSkill(const SSkillBox& raiser) {
  if (&raiser == this || raiser.skillType != skillType) return;
  if (raiser.addtionalLevel_ >= addtionalLevel_) ++addtionalLevel_;
}

void SGoldBox::DisplayRewardBox() { DisplayCard("Coins", fmt::format("Gain {} coins", TotalReward())); }

void SGoldBox::GetReward() { AddRunCoins(TotalReward()); }

int SGoldBox::TotalReward() const { return coinReward + addtionalPerChapter * (SelectedChapter() - 1); }

void SHealthBox::DisplayRewardBox() { DisplayCard("Health", "Recover 25% of maximum healths"); }

void SHealthBox::GetReward() { RecoverQuarterOfHealth(); }

}  // namespace quarnix
