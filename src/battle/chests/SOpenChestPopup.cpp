/*
 * Runs a chest from filling its ring to paying out. The result is drawn in full when the train
 * starts, and the lights merely act it out, so each routine must end on the slots already stored
 * in rewardIndexs_. Every train finishes in EndTrain, which moves the won boxes to the middle one
 * by one and then offers the close button. Counter coins are paid as that display begins, while
 * the boxes pay on closing. The coin chest changes only how the ring is filled and how many
 * rewards are drawn.
 */
#include "battle/chests/SOpenChestPopup.h"

#include <algorithm>
#include <array>

#include "battle/chests/ChestRoulette.h"
#include "battle/chests/SItemBox.h"
#include "battle/drops/RunRewards.h"
#include "battle/stats/RunChapter.h"
#include "core/SGameInstance.h"
#include "data/SDataFactory.h"
#include "engine/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTweens.h"
#include "skills/controller/SkillDataController.h"

namespace quarnix {
namespace {

constexpr float kShortCountSeconds = 3.5f, kLongCountSeconds = 4.5f;
constexpr Wait kTrainAnimationDelay = RealSeconds(0.03f), kSelectionTrainDelay = RealSeconds(0.05f);

int Roll() { return RulesRandom().Range(1, 101); }

// The upper bound is exclusive: a middle of 500 gives 400 to 599 coins.
int DrawCoins(int numberOfReward) {
  constexpr int kSpread = 100;
  const SDataFactory& tables = ServiceAccess::DataFactory();
  const int middle = tables.GetSkillChestCoinReward(numberOfReward) +
                     tables.GetAddtionalSkillChestCoinReward(numberOfReward) * (SelectedChapter() - 1);
  return RulesRandom().Range(middle - kSpread, middle + kSpread);
}

std::vector<ChestRoulette::Prize> HeldPrizes() {
  const SkillDataController& skills = *ServiceAccess::GameInstance().skillDataController;
  const UpgradableSkills upgradable = skills.GetClassifiedUpgradableSkills();
  std::vector<ChestRoulette::Prize> skillList;
  for (const SkillType type : skills.GetAllUpgradableSkills(upgradable)) {
    skillList.push_back(
        {type, skills.GetCurrentSkillLevel(type), std::ranges::count(upgradable.evolableSkills, type) > 0});
  }
  return skillList;
}

}  // namespace

void SRewardTemplate::DisplayPositions(int amount) {
  for (int i = 0; i < std::ssize(tempPositions); ++i) tempPositions[size_t(i)]->SetVisible(i < amount);
}

// The whole ring counts as winnable until the setup narrows it. A setup that leaves candidates
// alone, as the coin chest's does, keeps every slot in play.
void SOpenChestPopup::OnCreated() {
  SPausingPopup::OnCreated();
  coinBox->SetActive(coinCounterEnable);
  candidates = SlotCount();
  SetupItemsToDisplay();
}

void SOpenChestPopup::SetupItemsToDisplay() {
  const std::vector<ChestRoulette::Prize> skillList = HeldPrizes();
  maxIndex_ = int(skillList.size());
  candidates = ChestRoulette::CountCandidates(skillList, SlotCount());
  for (int slot = 0; slot < SlotCount(); ++slot) {
    // Without skills the ring alternates health and gold. Skipping the rest also avoids a modulo
    // by zero below.
    if (skillList.empty()) {
      AddBox(Instantiate(slot % 2 == 0 ? healthBoxPrefab : goldBoxPrefab));
      continue;
    }
    const Ref<SSkillBox> box = Instantiate(skillBoxPrefab);
    // Skills repeat round the ring: with 3 of them, slot 7 shows the one at index 1. The type has
    // to be set before AddBox, which calls SetDisplay.
    box->skillType = skillsToDisplay_.emplace_back(skillList[size_t(slot % maxIndex_)].type);
    AddBox(box);
  }
}

// The number of boxes so far picks the container, so the box is appended last and there can be no
// more boxes than containers.
void SOpenChestPopup::AddBox(const Ref<SItemBox>& box) {
  box->Hide();
  box->Object().SetParent(itemBoxsContainer[itemBoxes_.size()].Get());
  box->SetAnchor(AnchorPreset::Centre);
  box->SetDisplay();
  itemBoxes_.push_back(box);
}

int SOpenChestPopup::GetNumberOfReward() const {
  Log("max index {}", maxIndex_);
  return ChestRoulette::SkillChestRewards(Roll(), maxIndex_, candidates);
}

// Slot 0 appears first, then the last slot, and so on down to slot 1. The button waits until the
// ring is complete.
Routine SOpenChestPopup::DisplayBoxes() {
  for (int i = SlotCount(); i > 0; --i) {
    BoxAt(i % SlotCount()).Display();
    co_yield kTrainAnimationDelay;
  }
  nextButton->Display();
}

// The coins depend on the number of rewards, and the routines read the stored slots and coins, so
// all draws come before any routine starts.
void SOpenChestPopup::StartTrain() {
  const int numberOfReward = GetNumberOfReward();
  coinReward_ = DrawCoins(numberOfReward);
  rewardIndexs_ = ChestRoulette::GetRewardIndexs(numberOfReward, candidates, skillsToDisplay_);
  nextButton->Hide();
  OnTrainAnimationStart();
  StartCoroutine(numberOfReward == 1   ? RunOneBlockTrain()
                 : numberOfReward == 3 ? RunThreeBlockTrain()
                                       : RunFiveBlockTrain());
}

void SOpenChestPopup::StartCoinRewardCounter(float duration) {
  if (!coinCounterEnable) return;
  TweenValue(this, 0.0f, float(coinReward_), [this](float coins) { OnEveryCoinValueUpdate(int(coins)); },
             {.seconds = duration, .time = TimeBase::Real});
}

void SOpenChestPopup::OnEveryCoinValueUpdate(int coins) { coinText->SetText(std::to_string(coins)); }

Routine SOpenChestPopup::RunOneBlockTrain() {
  const int target = rewardIndexs_.front();
  StartCoinRewardCounter(kShortCountSeconds);
  // The target is also the stop, which the plan leaves out, so the winning box is lit separately
  // afterwards.
  for (const ChestRoulette::Step& step : ChestRoulette::PlanTrain(SlotCount(), 0, target, target)) {
    BoxAt(step.slot).Shine();
    co_yield RealSeconds(step.seconds);
  }
  BoxAt(target).TriggeFlashEffect();
  EndTrain();
}

// Each light laps freely for 4 rounds, which brings it back to where it began, then walks on to
// its own winning slot. In a ring of 16 that is 64 free steps, and a light from slot 2 with target
// 5 takes 3 more. The loop ends only when all three have arrived, so there must be three rewards,
// each a slot of this ring.
Routine SOpenChestPopup::RunThreeBlockTrain() {
  constexpr int kLaps = 4;
  std::array lights{2, 8, 12};
  std::array<bool, 3> stopped{};
  StartCoinRewardCounter(kLongCountSeconds);
  for (int step = 0;; ++step) {
    for (size_t i = 0; i < lights.size(); ++i) {
      BoxAt(lights[i]).TriggerBorderFlash();
      if (step < kLaps * SlotCount() || lights[i] != rewardIndexs_[i]) {
        lights[i] = (lights[i] + 1) % SlotCount();
      } else if (!std::exchange(stopped[i], true)) {
        BoxAt(lights[i]).TriggeFlashEffect();
      }
    }
    if (std::ranges::count(stopped, false) == 0) break;
    co_yield kSelectionTrainDelay;
  }
  EndTrain();
}

// Relies on the first reward being the highest slot and the last the lowest, because the closing
// loop counts up from tail to head. The tail of lights first grows over slots 0 to 4, so the plan
// starts at slot 5.
Routine SOpenChestPopup::RunFiveBlockTrain() {
  constexpr int kLength = 5;
  constexpr Wait kBeat = RealSeconds(0.3f);
  const int head = rewardIndexs_.front(), tail = rewardIndexs_.back();
  co_yield kBeat;
  for (int lit = 1; lit <= kLength; ++lit) {
    for (int slot = 0; slot < lit; ++slot) BoxAt(slot).Shine();
    co_yield kBeat;
  }
  StartCoinRewardCounter(kLongCountSeconds);
  for (const ChestRoulette::Step& step : ChestRoulette::PlanTrain(SlotCount(), kLength, head, tail)) {
    BoxAt(step.slot).Shine();
    co_yield RealSeconds(step.seconds);
  }
  for (int slot = tail; slot <= head; ++slot) {
    BoxAt(slot).TriggeFlashEffect();
    co_yield kBeat;
  }
  EndTrain();
}

void SOpenChestPopup::EndTrain() {
  OnTrainAnimationEnd();
  StartCoroutine(StartRewardDisplay());
}

Routine SOpenChestPopup::StartRewardDisplay() {
  constexpr float kFlightSeconds = 0.2f;
  AddRunCoins(coinCounterEnable ? coinReward_ : 0);
  rewardDisplayer->SetActive(true);
  rewardTemplate->DisplayPositions(int(rewardIndexs_.size()));
  co_yield RealSeconds(0.5f);

  TweenColor(*shadown, kClear, kBlack.WithAlpha(0.6f),
             {.seconds = 0.3f, .delay = 0.3f, .time = TimeBase::Real});
  for (size_t i = 0; i < rewardIndexs_.size(); ++i) {
    SItemBox& box = BoxAt(rewardIndexs_[i]);
    Widget& widget = Widget::Of(box.Object());
    // Taken before the box changes parent, so that the flight starts from its place in the ring.
    const Vec2 start = widget.Place();
    box.ChangeCanvasOrder();
    box.Object().SetParent(iconRewardContainer.Get());
    // The card opens when the flight ends, and the next box sets off after the same time. Cards
    // thus open in reward order, which the level count of repeated skills builds on.
    TweenPlace(widget, start, rewardTemplate->tempPositions[i]->Place(),
               {.seconds = kFlightSeconds,
                .ease = Ease::Out,
                .time = TimeBase::Real,
                .onEnd = {&box, &SItemBox::DisplayRewardBox}});
    co_yield RealSeconds(kFlightSeconds);
  }
  co_yield RealSeconds(kFlightSeconds);
  closeButton->Display();
}

void SOpenChestPopup::GetRewardsAndCloseMenu() {
  rewardDisplayer->SetActive(false);
  for (const int slot : rewardIndexs_) BoxAt(slot).GetReward();
  DestroyWithAnimation();
}

void SCoinChestPopup::SetupItemsToDisplay() {
  for (int slot = 0; slot < SlotCount(); ++slot) {
    const int roll = Roll();
    // Of the 100 rolls, 74 give a small box, 20 a medium one and 6 a large one.
    AddBox(Instantiate(roll < 75 ? coinBoxS : roll < 95 ? coinBoxM : coinBoxL));
  }
}

int SCoinChestPopup::GetNumberOfReward() const { return ChestRoulette::CoinChestRewards(Roll()); }

}  // namespace quarnix
