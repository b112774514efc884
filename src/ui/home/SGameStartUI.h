#pragma once

#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "ui/popup/SPopupMenu.h"
#include "ui/reward/FlyingIcons.h"

namespace quarnix {

class Animator;
class Button;
class SButtonNavigation;
class SCollectibleDisplayer;
class SUIMask;
class StateMachine;
enum class YuxoMessageType;

/// The home screen. It switches the tabs, starts and resumes runs, and hands the taps on its buttons to the
/// run's home state.
class SGameStartUI : public SGameUI {
 public:
  static constexpr int kPlayCost = 5, kChallengeCost = 10;

  Callback<> OnDailyRewardActionTriggered, OnDailyQuestActionTriggered, OnPiggyBankActionTriggered,
      OnSettingActionTriggered, OnChapterChestActionTriggered, OnOfflineEarningActionTriggered,
      OnLimitedOfferActionTriggered;

  Ref<Canvas> canvas;
  Template<SPopupMenu> popupEnergy;
  Ref<Button> playButton;
  Ref<SUIMask> uiMask;
  Ref<StateMachine> stateMachine;
  Ref<SCollectibleDisplayer> collectibleDisplayer;
  Ref<SButtonNavigation> buttonNavigation;
  AudioClip soundHomeScreen;
  std::vector<Ref<Canvas>> interactableUis;
  /// By `ResourceID`. A target may have none.
  std::array<Ref<Animator>, kResourceIDCount> resourceIconAnimations;

  /// Spends the energy and starts a run, or offers energy when there is too little.
  void StartPlaying();
  void TriggerTransitionAndPLay();
  void ResumePlaying();
  void SpawnPopupEnergy();

  /// Selects a tab as a tap on it would.
  void ActiveNavButton(int index);
  void SetCanvasInteractable(bool isInteractable);
  void StartScaleAnimation(ResourceID id);
  void PlaySoundHomeScreen();
  void CloseCurrentPopup();

  void OnClickOfflineEarning() { OnOfflineEarningActionTriggered(); }
  void OnDailyQuestButtonClicked() { OnDailyQuestActionTriggered(); }
  void OnDailyRewardButtonClicked() { OnDailyRewardActionTriggered(); }
  void OnPiggyBankButtonClicked() { OnPiggyBankActionTriggered(); }
  void OnChapterChestButtonClicked() { OnChapterChestActionTriggered(); }
  void OnLimitedOfferClicked() { OnLimitedOfferActionTriggered(); }
  void OnSettingButtonClicked() { OnSettingActionTriggered(); }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;

  void ChangeHeroState() { ShowTab("Hero", /*withEnegy=*/true); }
  void ChangeTalentState() { ShowTab("Talent", /*withEnegy=*/false); }
  void ChangeMainState() { ShowTab("Main", /*withEnegy=*/true); }
  void ChangeTrialState() { ShowTab("Trial", /*withEnegy=*/true); }
  void ChangeShopState() { ShowTab("Shop", /*withEnegy=*/false); }
  void ShowTab(std::string_view state, bool withEnegy);
  void LeaveWith(YuxoMessageType message);

  Ref<SPopupMenu> energyPopup_;
  /// The iris is closing on a run that is already paid for.
  bool leaving_ = false;
};

}  // namespace quarnix
