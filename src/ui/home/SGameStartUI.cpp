#include "ui/home/SGameStartUI.h"

#include "core/GameEvent.h"
#include "core/MessageManager.h"
#include "core/SGameInstance.h"
#include "core/StateMachine.h"
#include "core/sound/SSoundController.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "services/ads/AdsController.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "ui/SUIMask.h"
#include "ui/Toast.h"
#include "ui/home/Navigation.h"
#include "ui/home/TopBar.h"

namespace quarnix {

void SGameStartUI::OnCreated() {
  GameEvent& events = Events();
  events.OnResumeBattleClicked.Set(this, &SGameStartUI::ResumePlaying);
  events.OnTrialBattleClicked.Set(this, &SGameStartUI::TriggerTransitionAndPLay);
  events.TriggerResourceAnimation.Set(this, &SGameStartUI::StartScaleAnimation);
  events.ActiveNavButton.Set(this, &SGameStartUI::ActiveNavButton);
  buttonNavigation->Init({{{this, &SGameStartUI::ChangeHeroState},
                           {this, &SGameStartUI::ChangeTalentState},
                           {this, &SGameStartUI::ChangeMainState},
                           {this, &SGameStartUI::ChangeTrialState},
                           {this, &SGameStartUI::ChangeShopState}}});
  PlaySoundHomeScreen();
}

void SGameStartUI::OnFirstFrame() { playButton->onClick.Add(this, &SGameStartUI::StartPlaying); }

void SGameStartUI::ShowTab(std::string_view state, bool withEnegy) {
  collectibleDisplayer->SetDisplayWithEnegy(withEnegy);
  stateMachine->ChangeState(state);
}

void SGameStartUI::StartPlaying() {
  if (leaving_) return;
  const int cost = GameInstance().isChallengeMode ? kChallengeCost : kPlayCost;
  SDataController& data = DataController();
  if (data.Enegy() < cost) {
    ShowShortfall(CollectibleType::Enegy);
    SpawnPopupEnergy();
    return;
  }
  data.SetEnegy(data.Enegy() - cost);
  Events().OnUpdateCollectible();
  GameInstance().firebaseEventTracker->TrackEnergySpend(TrackingDefinition::BATTLE, cost);
  SGameInstance::SetStartWithTrial(false);
  GetAdsController().OfferInterstitial(TrackingDefinition::START_CHAPTER_SOURCE);
  TriggerTransitionAndPLay();
  // The run starts only when the iris has closed: until then the price is kept as owed to the player.
  data.GetGameData().unstartedRunEnegy = cost;
  data.SaveData();
}

void SGameStartUI::TriggerTransitionAndPLay() {
  uiMask->ResetColor();
  LeaveWith(YuxoMessageType::OnPlayButtonClicked);
}

void SGameStartUI::ResumePlaying() { LeaveWith(YuxoMessageType::OnResumeButtonClicked); }

void SGameStartUI::LeaveWith(YuxoMessageType message) {
  constexpr float kIrisSeconds = 1.5f, kMessageDelay = 1.51f;
  if (std::exchange(leaving_, true)) return;
  uiMask->Object().SetActive(true);
  Widget::Of(uiMask->Object()).blocksTaps = true;
  uiMask->TriggerCloseAnimation(kIrisSeconds);
  GetMessageManager().SendMessageWithDelay({message}, kMessageDelay);
}

void SGameStartUI::SpawnPopupEnergy() {
  // Over a full-screen panel the energy counter stays within reach of a second tap.
  if (energyPopup_ && energyPopup_->Object().IsActive()) return;
  energyPopup_ = Instantiate(popupEnergy);
  energyPopup_->Display();
}

void SGameStartUI::ActiveNavButton(int index) {
  buttonNavigation->TriggerEvent(*buttonNavigation->navButtons[size_t(std::clamp(index, 0, kTabCount - 1))]);
}

void SGameStartUI::SetCanvasInteractable(bool isInteractable) {
  for (const Ref<Canvas>& part : interactableUis) part->SetInteractable(isInteractable);
}

void SGameStartUI::StartScaleAnimation(ResourceID id) {
  const Ref<Animator>& animator =
      resourceIconAnimations[size_t(std::clamp(int(id), 0, kResourceIDCount - 1))];
  if (animator) animator->SetTrigger("Scale");
}

void SGameStartUI::PlaySoundHomeScreen() {
  SoundController().ChangeBackgroundMusicWithTransition(soundHomeScreen);
}

void SGameStartUI::CloseCurrentPopup() {
  if (const Ref<SceneObject> popup = GameInstance().currentPopupDisplay) popup->Destroy();
}

}  // namespace quarnix
