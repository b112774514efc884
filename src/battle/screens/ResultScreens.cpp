/*
 * A result screen is prepared at creation, when the rewards are filled in and the widgets hidden,
 * and comes to life in the first frame with a jingle and a coroutine that reveals one list of
 * widgets. The lost screen reuses all of this and only changes which list is chosen. The counting
 * figures share one tween and differ in their total and in how they write it.
 */
#include "battle/screens/ResultScreens.h"

#include "battle/arena/ThemeController.h"
#include "core/SGameInstance.h"
#include "core/Utils.h"
#include "core/sound/SSoundController.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "engine/math/Random.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/reward/SCollectibleAppearance.h"

namespace quarnix {
namespace {

constexpr Wait kObjectDelay = GameSeconds(0.3f);
constexpr float kDuckSeconds = 0.7f, kJingleVolume = 0.5f;

}  // namespace

void SGameWinUI::OnCreated() {
  RewardList rewards = DataController().GetGameStateData()->reward.ToDisplayableRewards();
  // Checked before the rewards are moved away below. An empty list counts as showing nothing too.
  const bool showsNothing =
      std::ranges::none_of(rewards, [](const auto& reward) { return reward->Amount() != 0; });
  if (showsNothing && rewardPlace) rewardPlace->SetActive(false);
  rewardContainer->SetRewards(std::move(rewards));
  HideAnimAppearances(appearedObjects);
}

void SGameWinUI::OnFirstFrame() {
  PlaySoundState();
  // The choice waits for the first frame because noExpAndCoinClaimed may be set after creation.
  // The coroutine takes its list by value, so it holds its own copy across the waits.
  StartCoroutine(DisplayObjects(ChooseAppearances()));
}

void SGameWinUI::StartRewardAnimation(CollectibleType type, int newValue) {
  rewardContainer->UpdateValueWithAnimation(type, newValue);
}

void SGameWinUI::SetChangeSceneButtonInteractable(bool isInteractable) {
  adsButton->SetInteractable(isInteractable);
  noThank->SetInteractable(isInteractable);
}

void SGameWinUI::HideAnimAppearances(const Appearances& appearances) {
  for (const Ref<SAnimAppearance>& appearance : appearances) appearance->Hide();
}

void SGameWinUI::PlaySoundState() {
  // Drawn once and kept, so that the length given to the music change belongs to the clip that is
  // played.
  const AudioClip jingle = LooksRandom().Pick(gameStateAudios);
  SoundController().ChangeBackgroundMusicWithTransition({}, kDuckSeconds, kDuckSeconds, jingle.Seconds());
  SoundController().PlayOneShot(jingle, AudioType::NotificationSound, kJingleVolume);
}

Routine SGameWinUI::DisplayObjects(Appearances appearances) {
  for (const Ref<SAnimAppearance>& appearance : appearances) {
    // What has left the screen is not waited for.
    if (const SceneObject* place = appearance->Object().Parent(); place && !place->IsActiveInHierarchy())
      continue;
    appearance->Display();
    // A skipped widget costs no wait: of five widgets with two off the screen, the others start at
    // 0, 0.3 and 0.6 seconds.
    co_yield kObjectDelay;
  }
}

void SGameLoseUI::OnCreated() {
  SGameWinUI::OnCreated();
  // All three lists are hidden, as it is not yet known which one will be revealed.
  HideAnimAppearances(appearedObjectsWithClaim);
  HideAnimAppearances(appearedObjectsWithGoHome);
}

const SGameWinUI::Appearances& SGameLoseUI::ChooseAppearances() {
  // The loss is noted before either return, so it counts even when the list without a claim is
  // shown. That list also takes precedence at a first loss.
  const bool hasLostBefore = std::exchange(DataController().GetGameData().loseFirstTime, true);
  if (noExpAndCoinClaimed) return appearedObjectsWithGoHome;
  return hasLostBefore ? appearedObjects : appearedObjectsWithClaim;
}

void SChapterDisplayAppearance::Display() {
  const int chapter = GameInstance().themeController->selectingChapter;
  // Either sign is enough: the special chapter number or the mode of the game.
  const bool isChallenge = chapter == ThemeController::kChallengeChapter || GameInstance().isChallengeMode;
  chapterText->SetText(isChallenge ? "Daily Challenge"
                                   : fmt::format("{}. {}", chapter, DataFactory().GetChapterTitle(chapter)));
  SAnimAppearance::Display();
}

void SCountAppearance::Display() {
  SAnimAppearance::Display();
  // Puts a zero on the label for the 0.2 seconds before the tween starts.
  OnValueUpdated(0);
  // The cast cuts off fractions, so on the way to 42 a value of 41.9 still shows 41.
  TweenValue(this, 0.0f, float(Total()), [this](float value) { OnValueUpdated(int(value)); },
             {.seconds = 1, .delay = 0.2f, .ease = Ease::Out});
}

int SKillCountAppearance::Total() const { return DataController().GetGameStateData()->totalDefeatedAliens; }
void SKillCountAppearance::OnValueUpdated(int value) { text->SetText(std::to_string(value)); }

int SSurvivalTimeAppearance::Total() const {
  return DataController().GetGameStateData()->currentTotalSeconds;
}
void SSurvivalTimeAppearance::OnValueUpdated(int value) { text->SetText(Utils::FormatTimeSecond(value)); }

}  // namespace quarnix
