/*
 * Settles a finished run, pays its reward and leaves the battle. The win path gathers unlocks,
 * counts and prizes in the shared run record on the first frame, shows the result and then stores
 * it; the lose path stores first, in Settle, and shows the result afterwards. By the time a button
 * can be pressed the pay-out is therefore done, and the buttons only add the ad's coins or load
 * the next scene. Both buttons go through isLeaving_, so whichever finishes first shuts out the
 * other.
 */
#include "battle/states/GameWinState.h"

#include "battle/screens/ResultScreens.h"
#include "battle/stats/RunChapter.h"
#include "battle/stats/TrialChapter.h"
#include "core/BehaviourUtility.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/SaveBatch.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "progression/achievements/AchievementController.h"
#include "progression/challenge/SDailyChallenge.h"
#include "progression/chapter_chest/ChapterChestController.h"
#include "progression/locks/FunctionLockController.h"
#include "progression/quests/DailyQuestController.h"
#include "progression/tutorial/TutorialController.h"
#include "progression/user_level/UserLevelUpHandler.h"
#include "services/ads/AdsController.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "services/rating/RatingController.h"
#include "services/test_tools/Cheat.h"
#include "shop/piggy_bank/PiggyBankController.h"
#include "ui/reward/ResourceFlyingController.h"

namespace quarnix {
namespace {

/// A lost run of this length still opens the shop.
constexpr int kSecondsToOpenShop = 299;
constexpr int kAdCoinMultiple = 3;
constexpr Wait kCoinCountUp = GameSeconds(1.5f);

/// Trials count towards no achievement.
void CountAchievement(int amount, AchievementType type) {
  if (!SGameInstance::StartWithTrial())
    ServiceAccess::GameInstance().achievementController->UpdateProgressAchievement(amount, type);
}
/// A win fills the piggy bank as a run of this length would.
constexpr int kPiggyBankMinutesOfWin = 20;

// The previous amount is saved before the new one is calculated, because the calculation changes
// the accumulated amount.
void FillPiggyBank(int minutes, bool isWin) {
  PiggyBankController& bank = *ServiceAccess::GameInstance().piggyBankController;
  bank.SavePreviousAccumulatedGem();
  bank.CalculateAccumulatedGem(minutes, isWin);
  PiggyBankController::SetEffectEnable(true);
}

}  // namespace

// Returns the run record by reference, so what the methods here change in it is what the next
// SaveData stores.
GameStateData& GameWinState::Run() { return *DataController().GetGameStateData(); }

// Whatever adds to the reward has to stay above ShowResult, which reads the experience and coins
// when it creates the screen, and above StoreReward, which pays out the record as it then stands.
void GameWinState::OnFirstFrame() {
  // The unlocks, the counts and the pay-out of the run reach the file in one write: a game killed between
  // two would keep a chapter or a trial that it had not paid for.
  const SaveBatch batch;
  SGameInstance& game = GameInstance();
  SGameInstance::SetIsGameStateDataSaved(false);
  Run().reward.FitToBag();
  UnlockNextChapter();
  game.functionLockController->CheckAndUnlockFunctionWhenWin(SelectedChapter());
  CountAchievement(1, AchievementType::ClearChapter);
  UpdateAchievementDefeat();
  game.functionLockController->UnlockTalent();
  game.functionLockController->UnlockShop();

  // A won challenge pays chests in place of account experience and trial prizes.
  if (game.isChallengeMode) {
    CheckAndAddChallengeRewardsIfPossible();
  } else {
    CalculateExpReward();
    CheckAndAddTrialRewardsIfPossible();
  }
  ShowResult(gameWinUI);
  FillPiggyBank(kPiggyBankMinutesOfWin, true);
  ResourceFlyingController::SetEffectEnable(true);
  game.firebaseEventTracker->TrackWin();
  game.chapterChestController->TrackFinishChapter();
  CheckAndUnlockHero();
  StoreReward();
}

void GameWinState::UpdateAchievementDefeat() {
  CountAchievement(Run().totalDefeatedAliens, AchievementType::DefeatMonster);
  CountAchievement(Run().totalDefeatedBosses, AchievementType::DefeatBoss);
}

// Looks at the equipment in the run's reward, so it has to follow the steps that add to that
// reward or replace it, and come before StoreReward saves the red dot.
void GameWinState::CheckAndUnlockHero() {
  if (Run().reward.equipments.empty()) return;
  GameInstance().functionLockController->UnlockHero();
  DataController().GetGameData().redDotNotificationData.SetCondition(ConditionType::NewEquipment, true);
}

// Moves on only when the newest chapter is won: with chapter 5 the latest, winning 5 makes it 6,
// while winning 3 again changes nothing. The tracking and the rating need the number of the
// chapter just won, so the increment comes last.
void GameWinState::UnlockNextChapter() const {
  int& latest = DataController().GetGameData().lastestUnlockedChapter;
  if (SelectedChapter() != latest) return;
  if (latest == 1) GameInstance().firebaseEventTracker->TrackTutorial(TrackingDefinition::WIN_CHAP_1_STEP);
  GameInstance().ratingController->CheckChapterWin(latest);
  // The chapters on offer end at the last, and the day's challenge plays as chapter 21, so this stops one
  // past the challenge.
  ++latest;
}

// A win takes 100 percent of the chapter's experience and a loss a share set by its minutes,
// through the virtual EarnedExpPercentage. A table value of 250 at 60 percent gives 150; a
// fraction is cut off. The cheat replaces the result altogether.
void GameWinState::CalculateExpReward() const {
  const Cheat& cheat = *GameInstance().cheat;
  const float rewardExp =
      DataFactory().GetUserLevelExpReward(SelectedChapter()) * float(EarnedExpPercentage()) / 100;
  Run().SetUserExp(cheat.enableUserExpCheat ? cheat.userExpAmount : int(rewardExp));
}

void GameWinState::CheckAndAddChallengeRewardsIfPossible() const {
  GameData& save = DataController().GetGameData();
  // The run's own reward gives way to that of a fresh record, so what was gathered before this
  // line is dropped and the chests are added to an empty start.
  Reward& reward = Run().reward = GameStateData().reward;
  // The day's count is saved between runs, so a chest is paid once a day. With 1 already paid and
  // 3 bosses dead, the loop adds chests 2 and 3; with 3 paid it adds none. The count goes up
  // before the lookup, which therefore gets the number of the chest being paid.
  while (save.currentRewardsToday < GameInstance().numberOfBossDie) {
    CountOn(save.currentRewardsToday);
    std::ranges::copy(SDailyChallenge::ChestOf(save.currentChallengeDifficultToDay, save.currentRewardsToday),
                      std::back_inserter(reward.collectibles));
  }
}

void GameWinState::CheckAndAddTrialRewardsIfPossible() const {
  const int level = GameInstance().trialLevel;
  int& newest = DataController().GetGameData().lastestUnlockedTrial;
  // A negative level means that no trial is played. Only the newest trial pays: level 3 of chapter
  // 2 has index 3 * (2 - 1) + 3 = 6, so it pays while the newest is 6, and a replay after that
  // pays nothing.
  if (level < 0 || TrialChapter::IndexOf(SelectedChapter(), level) != newest) return;

  const std::vector<Collectible> prizes = DataFactory().GetTrialRewards(level);
  if (const auto gems = BehaviourUtility::GetCollectible(prizes, CollectibleType::Gem)) {
    GameInstance().firebaseEventTracker->TrackDiamondReceive(TrackingDefinition::TRIAL_SOURCE, gems->amount);
  }
  ++newest;
  // The prizes are only added to the run's reward here; StoreReward pays them with the rest.
  std::ranges::copy(prizes, std::back_inserter(Run().reward.collectibles));
}

void GameWinState::ShowResult(const Template<SGameWinUI>& screen) {
  gameEndUIInstance_ = Instantiate(screen);
  gameEndUIInstance_->noExpAndCoinClaimed = Run().UserExp() == 0 && Run().CollectingCoins() == 0;
  gameEndUIInstance_->OnReturnClick = {this, &GameWinState::GetRewardAndLoadScene};
  gameEndUIInstance_->OnAdsButtonClick = {this, &GameWinState::OnAdsButtonClicked};
}

// The reward is stored by now, so this only tracks the run's coins, saves and leaves. A second
// click finds isLeaving_ set and does nothing.
void GameWinState::GetRewardAndLoadScene() {
  if (std::exchange(isLeaving_, true)) return;
  TrackCoinReceiveIfPossible(Run().reward);
  // The record does not keep the challenge's own chapter number; the latest unlocked chapter takes
  // its place before the save.
  if (GameInstance().isChallengeMode)
    Run().currentChapter = DataController().GetGameData().lastestUnlockedChapter;
  DataController().SaveData();

  GetAdsController().OfferInterstitial(TrackingDefinition::END_CHAPTER_SOURCE);
  LeaveBattle();
}

// Does not set isLeaving_ itself, so an ad that earns no reward leaves both buttons working.
void GameWinState::OnAdsButtonClicked() {
  if (!isLeaving_) GetAdsController().ShowVideoReward({this, &GameWinState::OnAdsRewardEarned});
}

// Claims isLeaving_ at once, so the return button cannot load the scene while the coins count up,
// and a reward that arrives after leaving has begun adds nothing. For 100 coins the extra is 100 *
// (3 - 1) = 200: the screen counts to 300, but only 200 are paid and counted for the achievement.
void GameWinState::OnAdsRewardEarned() {
  if (std::exchange(isLeaving_, true)) return;
  const FirebaseEventTracker& tracker = *GameInstance().firebaseEventTracker;
  // The run's coins are stored already, so only what the ad adds to them is stored now.
  const int extraCoins = Run().CollectingCoins() * (kAdCoinMultiple - 1);
  Run().SetCollectingCoins(AddedToBalance(Run().CollectingCoins(), extraCoins));
  GetAdsController().OnWatchAdsCompleted(AdsType::ChapterFinish);
  tracker.UpdateAdsUserProperty();
  GameInstance().dailyQuestController->CheckDailyQuest(DailyQuestType::WatchVideoAds);
  const Reward extra{{{CollectibleType::Coin, extraCoins}}, {}, {}};
  GameInstance().collectibleRewardResolver->ResolveRewards(extra.ToDisplayableRewards());
  UpdateAchievementEarnCoin(extraCoins);
  DataController().SaveData();
  tracker.TrackAdsReward(TrackingDefinition::BATTLE);

  gameEndUIInstance_->StartRewardAnimation(CollectibleType::Coin, Run().CollectingCoins());
  gameEndUIInstance_->SetChangeSceneButtonInteractable(false);
  // The wait gives the coin animation time to play before the scene changes.
  DelayCall({this, &GameWinState::LeaveBattle}, kCoinCountUp);
}

void GameWinState::StoreReward() {
  // The old experience and level have to be noted before the rewards are resolved, since they are
  // the starting point of the level animation.
  if (Run().UserExp() != 0) SaveCurrentUserExpAndLevel();
  GameInstance().collectibleRewardResolver->ResolveRewards(Run().reward.ToDisplayableRewards());
  // Follows the pay-out, so that the level takes in the experience just received.
  GameInstance().userLevelUpHandler->UpdateUserLevel();
  UpdateAchievementEarnCoin(Run().CollectingCoins());
  // The record that pays the reward also says that the run is over, so that however the game ends it is
  // neither paid twice nor offered for resuming without its pay-out.
  Run().isResumeFromLastPlay = false;
  DataController().SaveData();
}

void GameWinState::TrackCoinReceiveIfPossible(const Reward& reward) {
  if (const auto coins = BehaviourUtility::GetCollectible(reward.collectibles, CollectibleType::Coin)) {
    GameInstance().firebaseEventTracker->TrackCoinReceive(TrackingDefinition::IN_GAME_SOURCE, coins->amount);
  }
}

void GameWinState::UpdateAchievementEarnCoin(int amount) {
  CountAchievement(amount, AchievementType::GetGoldChapter);
}

void GameWinState::SaveCurrentUserExpAndLevel() const {
  GameData& save = DataController().GetGameData();
  save.playerInfoData = {.previousUserExp = DataController().UserExp(),
                         .previousUserLevel = save.playerData.level,
                         .isPrepareForAnimation = true};
}

void GameWinState::LeaveBattle() { App().LoadScene("LoadingScene"); }

// Settle does nothing if the run was settled at the hero's death, and then only the screen is left
// to show; otherwise it runs here, because the screen reads its results.
void GameLoseState::OnFirstFrame() {
  Settle();
  ShowResult(gameLoseUI);
}

void GameLoseState::Settle() {
  // The flag is set before any work, so a repeated call cannot pay the run again.
  if (std::exchange(isSettled_, true)) return;
  const SaveBatch batch;
  SGameInstance& game = GameInstance();
  SGameInstance::SetIsGameStateDataSaved(false);
  Run().reward.FitToBag();
  game.functionLockController->UnlockTalent();
  if (Run().currentTotalSeconds >= kSecondsToOpenShop) game.functionLockController->UnlockShop();
  CalculateExpReward();
  if (game.isChallengeMode) CheckAndAddChallengeRewardsIfPossible();
  UpdateAchievementDefeat();
  // Comes after the challenge step, which may have replaced the reward that this looks at.
  CheckAndUnlockHero();
  if (game.LastestAvailableChapter() == 1)
    game.firebaseEventTracker->TrackDefeatedChapter1(SurvivalMinutes());
  FillPiggyBank(SurvivalMinutes(), false);
  ResourceFlyingController::SetEffectEnable(true);
  TutorialController::SetLoseGame(true);
  StoreReward();
}

int GameLoseState::EarnedExpPercentage() const {
  return DataFactory().GetRewardPercentageByMinutes(SurvivalMinutes());
}

// Counts whole minutes only: 299 seconds are 4 minutes, 300 are 5.
int GameLoseState::SurvivalMinutes() { return Run().currentTotalSeconds / 60; }

}  // namespace quarnix
