#pragma once

#include "core/StateMachine.h"
#include "engine/scene/Template.h"

namespace quarnix {

class SGameWinUI;
struct GameStateData;
struct Reward;

/// Settles a won run and stores its reward in one save as the result shows, so that nothing is lost or paid
/// twice however the game ends; the triple-coins ad adds to it once.
class GameWinState : public State {
 public:
  Template<SGameWinUI> gameWinUI;

 protected:
  void OnFirstFrame() override;

  /// The share of the chapter's account experience that the run has earned, in percent.
  virtual int EarnedExpPercentage() const { return 100; }
  void CalculateExpReward() const;
  void CheckAndAddChallengeRewardsIfPossible() const;
  void ShowResult(const Template<SGameWinUI>& screen);
  static void CheckAndUnlockHero();
  static void UpdateAchievementDefeat();
  /// Stores the run's reward, with everything that the result has settled, in one save.
  void StoreReward();

  static GameStateData& Run();

 private:
  void UnlockNextChapter() const;
  void CheckAndAddTrialRewardsIfPossible() const;

  void GetRewardAndLoadScene();
  void OnAdsButtonClicked();
  void OnAdsRewardEarned();
  static void TrackCoinReceiveIfPossible(const Reward& reward);
  static void UpdateAchievementEarnCoin(int amount);
  void SaveCurrentUserExpAndLevel() const;
  static void LeaveBattle();

  Ref<SGameWinUI> gameEndUIInstance_;
  bool isLeaving_ = false;
};

/// Settles a lost run, which earns by the minutes that it lasted, at the hero's final death, and shows its
/// result once the death has been seen.
class GameLoseState : public GameWinState {
 public:
  Template<SGameWinUI> gameLoseUI;

  /// Settles the run and stores its reward in one save, once however often it is asked.
  void Settle();

 private:
  void OnFirstFrame() override;
  int EarnedExpPercentage() const override;

  static int SurvivalMinutes();

  bool isSettled_ = false;
};

}  // namespace quarnix
