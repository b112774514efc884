#pragma once

#include "core/StateMachine.h"
#include "engine/scene/Template.h"

namespace quarnix {

class SGameWinUI;
struct GameStateData;

/// Settles a won run, shows its result, and pays it out once when the player leaves.
class GameWinState : public State {
 public:
  Template<SGameWinUI> gameEndUI;

 protected:
  void OnFirstFrame() override;

  /// The share of the chapter's account experience that the run has earned, in percent.
  virtual int EarnedExpPercentage() const { return 100; }
  void CalculateExpReward() const;
  void CheckAndAddChallengeRewardsIfPossible() const;
  void ShowResult();
  static void CheckAndUnlockHero();
  static void UpdateAchievementDefeat();

  static GameStateData& Run();

 private:
  void UnlockNextChapter() const;
  void CheckAndAddTrialRewardsIfPossible() const;

  void GetRewardAndLoadScene();
  void OnAdsButtonClicked();
  void OnAdsRewardEarned();
  void StoreReward();
  void SaveCurrentUserExpAndLevel() const;
  static void LeaveBattle();

  Ref<SGameWinUI> gameEndUIInstance_;
  bool isPaid_ = false;
};

/// Settles a lost run, which earns by the minutes that it lasted.
class GameLoseState : public GameWinState {
  void OnFirstFrame() override;
  int EarnedExpPercentage() const override;

  static int SurvivalMinutes();
};

}  // namespace quarnix
