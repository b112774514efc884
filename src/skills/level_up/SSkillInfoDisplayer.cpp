/*
 * Runs the cards of the level-up menu, from showing an offer to reporting the pick. Cards that
 * belong together share one CardGroup, whose flag lets a single pick through and whose event tells
 * the other cards to darken. A skill card is filled by DisplayCurrentSkillData before it is
 * picked, because the pick and the bonus roll read the type and level stored there. The result
 * leaves after kPickSeconds of real time, as a message or, when a bonus is won, through the
 * group's callback.
 */
#include "skills/level_up/SSkillInfoDisplayer.h"

#include "battle/drops/RunRewards.h"
#include "core/SGameInstance.h"
#include "data/SDataFactory.h"
#include "data/config/GameplayConfig.h"
#include "data/icons/IconManager.h"
#include "engine/math/Random.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTweens.h"
#include "services/ads/AdsController.h"
#include "services/analytics/TrackingDefinition.h"
#include "skills/controller/SkillDataController.h"
#include "skills/level_up/SEquipingSkillIcon.h"
#include "skills/level_up/SStarBoxContainer.h"

namespace quarnix {

void SLevelupCard::OnCreated() {
  SInteractable::OnCreated();
  // The subscription is made once, at creation, so the group has to be assigned before that for
  // this card to darken.
  if (group) group->OnPanelClicked.Add(this, &SLevelupCard::DisplayBlackCover);
}

bool SLevelupCard::TakePick() {
  // Reading and clearing the shared flag in one step means that a second click, on this card or
  // another of the group, gets false and gives nothing.
  if (!std::exchange(group->buttonAvailable, false)) return false;
  group->OnPanelClicked(*this);
  return true;
}

void SLevelupCard::SendPick(const Message::Data& pick) const {
  GetMessageManager().SendMessageWithDelayRealTime({YuxoMessageType::OnSkillLevelUp, pick}, kPickSeconds);
}

void SLevelupCard::DisplayBlackCover(const SLevelupCard& picked) {
  constexpr Color kSemiBlack = kBlack.WithAlpha(0.6f);
  if (&picked != this) TweenColor(*blackCover, kClear, kSemiBlack, {.seconds = 0.2f, .time = TimeBase::Real});
}

void SSkillInfoDisplayer::DisplayCurrentSkillData(SkillType type) {
  const int held = GameInstance().skillDataController->GetCurrentSkillLevel(type);
  DisplaySkillData(type, held, true);
  // DisplaySkillData stores the type but not the level, so the level is kept here for the pick.
  // DisplayRelateSkills has to come after it, since it reads the stored type.
  currentSkillLevel_ = held;
  newText->SetActive(held == 0);
  DisplayRelateSkills();
}

void SSkillInfoDisplayer::DisplaySkillData(SkillType type, int level, bool isBonus) {
  currentSkillType_ = type;
  DisplayLevel(type, isBonus ? level + 1 : level);
  // This has to follow DisplayLevel, whose ClearStarts would stop the blinking and blacken the
  // star again.
  if (isBonus) starBox->BlinkStar(level + 1);

  const IconManager& icons = *GameInstance().iconManager;
  const bool active = IsActiveSkill(type);
  background->SetPicture(active ? icons.activeSkillBackground : icons.passiveSkillBackground);
  contentBG->SetPicture(active ? icons.activeSkillBGContent : icons.passiveSkillBGContent);
  descriptionBG->SetPicture(active ? icons.activeSkillBGDescription : icons.passiveSkillBGDescription);
}

void SSkillInfoDisplayer::DisplayLevel(SkillType type, int level) {
  const bool isEvolution = level > kMaxSkillLevel;
  skillName->SetText(DataFactory().GetSkillName(type));
  // Descriptions are counted from 0, so level 1 reads entry 0.
  description->SetText(DataFactory().GetSkillDescription(type, level - 1));
  skillIcon->SetPicture(SkillIconOf(type, isEvolution));
  starBox->ClearStarts();
  starBox->DisplayStarBox(isEvolution);
  starBox->DisplaySkillLevel(level);
}

void SSkillInfoDisplayer::DisplayRelateSkills() {
  const std::vector<SkillType> related = DataFactory().GetRelateActiveSkill(currentSkillType_);
  evolutionRelateBox->SetActive(!related.empty());
  for (size_t i = 0; i < evolutionRelateIcons.size(); ++i) {
    SEquipingSkillIcon& icon = *evolutionRelateIcons[i];
    // Hiding first clears what an earlier offer left, and icons beyond the end of the list simply
    // stay hidden.
    icon.Hide();
    if (i >= related.size()) continue;
    icon.Display(related[i], false);
    if (!GameInstance().skillDataController->GetSkill(related[i])) continue;
    icon.TriggerAnimation();
    group->OnEvolutionRelateSkillAppeared(related[i]);
  }
}

void SSkillInfoDisplayer::EquipeSkill() {
  if (!TakePick()) return;
  GetAdsController().OfferInterstitial(TrackingDefinition::LEVEL_UP_SOURCE);
  starBox->DisplayLastestStar(currentSkillLevel_ + 1);
  // With a bonus no message is sent from here. The group's callback takes its place after the same
  // wait and gets the level from before the pick.
  if (!RollBonus()) return SendPick({.skill = currentSkillType_});
  DelayCall({this, [this] { group->OnBonusSkillUpgrade(currentSkillType_, currentSkillLevel_); }},
            RealSeconds(kPickSeconds));
}

void SSkillInfoDisplayer::EquipSkillWithoutBonus() {
  if (!TakePick()) return;
  starBox->DisplayLastestStar(currentSkillLevel_ + 1);
  SendPick({.skill = currentSkillType_});
}

bool SSkillInfoDisplayer::RollBonus() const {
  // From here two levels lead to the last ordinary one.
  constexpr int kLastBonusLevel = kMaxSkillLevel - 2;
  const GameplayConfig config = DataFactory().GetGameplayConfig();
  const bool isSpecial = currentSkillLevel_ == 0 || currentSkillLevel_ == kLastBonusLevel;
  const int rate = isSpecial ? config.bonusUpgradeRateSpecial : config.bonusUpgradeRate;
  // Above kLastBonusLevel a bonus is refused, because the pick and the bonus together would pass
  // kMaxSkillLevel. The number is drawn first even then, so swapping the two conditions would
  // change the later draws from RulesRandom.
  return RulesRandom().Range(1, 101) < rate && currentSkillLevel_ <= kLastBonusLevel;
}

void SGoldDisplayer::EquipeSkill() {
  if (!TakePick()) return;
  AddRunCoins(kCoins);
  SendPick({});
}

void SHealthDisplayer::EquipeSkill() {
  if (!TakePick()) return;
  RecoverQuarterOfHealth();
  SendPick({});
}

}  // namespace quarnix
