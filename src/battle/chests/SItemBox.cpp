/*
 * A ring box's outline effects, the card it shows once won, and the reward it pays out are worked
 * out here. Winning splits in two: DisplayRewardBox only tells the player what is coming, and
 * GetReward grants it later. Skill boxes also talk to one another through an event shared by the
 * scene, so that several wins of one skill show rising levels. That makes the order in which cards
 * are displayed matter.
 */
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
constexpr Wait kBorderFlashDelay = RealSeconds(0.05f);

// One instance serves the whole scene, so each skill box hears every other without holding
// references to them.
struct SkillBoxEvents {
  Event<const SSkillBox&> OnSameSkillChecked;
};

}  // namespace

void SRewardBoxDisplayer::SetIcon(Picture picture) { icon->SetPicture(picture); }
void SRewardBoxDisplayer::SetName(std::string_view name) { itemName->SetText(name); }
void SRewardBoxDisplayer::SetDescription(std::string_view text) { description->SetText(text); }
void SRewardBoxDisplayer::SetNameBackground(Color color) { nameBackground->SetColor(color); }
void SRewardBoxDisplayer::DisplayStarBox(bool isReachMaxLevel) {
  starBoxContainer->DisplayStarBox(isReachMaxLevel);
}
void SRewardBoxDisplayer::DisplayLevel(int level) { starBoxContainer->DisplaySkillLevel(level); }
void SRewardBoxDisplayer::HideStarBox() { starBoxContainer->HideStarBox(); }

void SItemBox::ActivateBorder() {
  TweenColor(*shinningOutline, kTransparent, kWhite, {.seconds = kFadeSeconds, .time = TimeBase::Real});
}

// The second tween is delayed by exactly the length of the first, so the outline is fully lit
// before it starts to fade.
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
  co_yield kBorderFlashDelay;
  shinningOutline->SetColor(kTransparent);
}

void SItemBox::TriggeFlashEffect() {
  background->SetPicture(yellowBackground);
  Display();
}

void SItemBox::ChangeCanvasOrder() { canvas->SetSorting(true, 2); }

void SItemBox::ResetCanvasOrder() { canvas->overrideSorting = false; }

// Stars are hidden here, so a box that wants them has to turn them on after this call.
void SItemBox::DisplayCard(std::string_view name, std::string_view description, Color header) {
  rewardBox->SetIcon(icon->GetPicture());
  rewardBox->SetName(name);
  rewardBox->SetDescription(description);
  rewardBox->SetNameBackground(header);
  rewardBox->HideStarBox();
  rewardBox->Display();
}

void SSkillBox::OnCreated() {
  GetScene().Shared<SkillBoxEvents>().OnSameSkillChecked.Add(this, &SSkillBox::CheckSameSkill);
}

// Needs skillType to be set beforehand. When no skill is found, the icon and the max level flag
// stay as they were.
void SSkillBox::SetDisplay() {
  const Skill* skill = GameInstance().skillDataController->GetSkill(skillType);
  if (!skill) return;
  reachMaxLevel_ = skill->ReachMaxLevel();
  icon->SetPicture(SkillIconOf(skillType, reachMaxLevel_));
}

// The event goes out before this box reads its own count, and the held level has not risen yet.
// With level 2 and three boxes of one skill, the first card shows 3 and moves the others on to 2
// extra levels, the second shows 4, and the third shows 5.
void SSkillBox::DisplayRewardBox() {
  GetScene().Shared<SkillBoxEvents>().OnSameSkillChecked(*this);
  const int level = GameInstance().skillDataController->GetCurrentSkillLevel(skillType);
  const Color activeHeader = reachMaxLevel_ ? kActiveSkillEvolutionColor : kActiveSkillColor;
  DisplayCard(DataFactory().GetSkillName(skillType), DataFactory().GetSkillDescription(skillType, level),
              IsActiveSkill(skillType) ? activeHeader : kPassiveSkillColor);
  rewardBox->DisplayStarBox(reachMaxLevel_);
  rewardBox->DisplayLevel(level + addtionalLevel_);
}

void SSkillBox::GetReward() { Events().OnSkillChestAcquired(skillType, 0); }

// The comparison keeps a box that is already ahead of the raiser from being pushed further.
void SSkillBox::CheckSameSkill(const SSkillBox& raiser) {
  if (&raiser == this || raiser.skillType != skillType) return;
  if (raiser.addtionalLevel_ >= addtionalLevel_) ++addtionalLevel_;
}

void SGoldBox::DisplayRewardBox() { DisplayCard("Coins", fmt::format("Gain {} coins", TotalReward())); }

void SGoldBox::GetReward() { AddRunCoins(TotalReward()); }

// The card and the payout both use this sum, so they agree. A reward of 100 with 20 per chapter
// pays 100 in chapter 1 and 140 in chapter 3.
int SGoldBox::TotalReward() const { return coinReward + addtionalPerChapter * (SelectedChapter() - 1); }

void SHealthBox::DisplayRewardBox() { DisplayCard("Health", "Recover 25% of maximum healths"); }

void SHealthBox::GetReward() { RecoverQuarterOfHealth(); }

}  // namespace quarnix
