/*
 * Plays the chest opening and then shows its items, one at a time or as a grid. SetRewards has to
 * come before Display, since the reveal reads both the list and the chosen graphic. Both reveals
 * run as coroutines in the one handle revealing_, so starting one replaces the other.
 */
#include "shop/chests/SGatchaChestMenu.h"

#include "core/sound/SSoundController.h"
#include "data/config/Lookup.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/AnimatedViews.h"
#include "shop/chests/SGatchaChestRewardDisplayer.h"

namespace quarnix {
namespace {

constexpr Wait kDelayToDisplayReward = GameSeconds(1);
constexpr Wait kDelayDisplay = GameSeconds(0.1f);

}  // namespace

void SGatchaChestMenu::SetRewards(EquipmentList rewards, ChestType chestType) {
  rewards_ = std::move(rewards);
  choosenGraphic_ = EntryAt(chestGraphics, chestType);
}

void SGatchaChestMenu::Clear() {
  // Null until the first SetRewards.
  if (choosenGraphic_) choosenGraphic_->SetVisible(false);
}

void SGatchaChestMenu::Display() {
  SPopupMenu::Display();
  rewardContainer->SetActive(true);
  gridContainer->SetActive(false);
  rewardIndex_ = 0;
  RestartCoroutine(revealing_, DisplayReward());
}

void SGatchaChestMenu::NextReward() {
  ++rewardIndex_;
  RestartCoroutine(revealing_, DisplayReward());
}

Routine SGatchaChestMenu::DisplayReward() {
  // A copy of the pointer, which keeps the item alive across the wait below.
  const std::shared_ptr<Equipment> item = EntryAt(rewards_, rewardIndex_);
  HideAllButtons();
  showcase->Hide();
  equipmentDisplayer->SetUpEquipment(item);

  choosenGraphic_->SetVisible(true);
  choosenGraphic_->rig.ClearTracks();
  choosenGraphic_->rig.Play("chest", {.loop = false});
  choosenGraphic_->rig.onComplete.Set(this, &SGatchaChestMenu::SetIdleAnimation);

  co_yield kDelayToDisplayReward;
  onRewardRevealed(*item);
  showcase->Display();
  equipmentDisplayer->Display();
  PlaySfxEquipment(*item);
  DisplayAppopriateButtons();
}

void SGatchaChestMenu::SetIdleAnimation() {
  // Detached first, so that the looping animation's completions do not lead back here.
  choosenGraphic_->rig.onComplete.Remove(this);
  choosenGraphic_->rig.Play("open_chest", {.loop = true});
}

void SGatchaChestMenu::PlaySfxEquipment(const Equipment& item) {
  constexpr float kVolume = 0.5f;
  SoundController().PlayOneShot(item.tier >= kEpicTier ? sfxGetEquipmentEpic : sfxGetEquipmentNormal,
                                AudioType::UI, kVolume);
}

void SGatchaChestMenu::HideAllButtons() {
  for (const auto& button : {nextButton, skipButton, exitButton}) button->Hide();
}

void SGatchaChestMenu::DisplayAppopriateButtons() {
  // Adding on the left keeps an empty list from wrapping the unsigned size. With ten items, index
  // 8 still offers next and skip, and index 9 only the exit.
  if (rewardIndex_ + 1 < rewards_.size()) {
    nextButton->Display();
    skipButton->Display();
  } else {
    exitButton->Display();
  }
}

void SGatchaChestMenu::DisplayAllRewards() {
  gridContainer->SetActive(true);
  rewardContainer->SetActive(false);
  chestContainer->SetActive(false);
  HideAllButtons();
  exitButton->Display();
  // Also drops a pending single reveal, which would otherwise bring its buttons back after the
  // wait.
  RestartCoroutine(revealing_, DisplayRewards());
}

Routine SGatchaChestMenu::DisplayRewards() {
  // The loop keeps iterators into rewards_ between yields, so the list must not be replaced while
  // it runs.
  for (const std::shared_ptr<Equipment>& item : rewards_) {
    // Ten cards make three rows of three, and this puts the tenth in the middle of the next.
    if (item == rewards_.back()) AddGroup(gridContainer, "Gap");
    const auto card = Instantiate(equipmentPrefab, {.parent = gridContainer.Get()});
    card->SetUpEquipment(item);
    card->Display();
    co_yield kDelayDisplay;
  }
}

}  // namespace quarnix
