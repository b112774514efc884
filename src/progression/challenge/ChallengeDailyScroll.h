#pragma once

#include <map>
#include <vector>

#include "core/BehaviourCore.h"
#include "data/config/BattleTypes.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Template.h"

namespace quarnix {

class Button;
class Image;
class Label;
class SCollectibleItem;

/// One of the day's cards.
class Challenge : public BehaviourCore {
 public:
  TypeChallenge type{};
  Ref<Image> avatar;
  Ref<Label> description;
  std::map<TypeChallenge, Picture> avatars;

  void DisplayChallenge();
};

/// The marker of one boss's chest.
class Process : public BehaviourCore {
 public:
  Ref<SceneObject> chestLock, chestUnlock, tooltip;
  Ref<Image> done;

  void DoneAndUnlockChest();
  void DisplayTooltip() { tooltip->SetActive(true); }
  void UndisplayTooltip() { tooltip->SetActive(false); }
};

/// The home screen's panel in challenge mode: the difficulty, the cards that it brings, and the bosses'
/// chests.
class ChallengeDailyScroll : public BehaviourCore {
 public:
  Ref<Button> prevCellButton, nextCellButton;
  Ref<Label> selectedItemInfo, difficultHint;
  Ref<Image> difficultImage;
  /// Shown in place of the arrows once a run has fixed the difficulty for the day.
  Ref<Image> lockImage;
  /// These two go by `Difficult`.
  std::vector<Picture> difficultSprites;
  std::vector<std::string> difficultHints;
  /// The buff first.
  std::vector<Ref<Challenge>> buttonBuffAndChallenge;
  /// These two go by boss.
  std::vector<Ref<Process>> process;
  std::vector<Ref<SceneObject>> rewards;
  Template<SCollectibleItem> itemPrefab;

  void AddChallengeUI();
  /// Shows the cards of the selected difficulty, and hands them to the next run.
  void DisplayBuffAndChallenge();
  void DisplayProcessing();
  void OnSelectionChanged();
  void DisplayDifficult();
  void GetCurrentRewards();
  void NextProcess() { StepDifficult(+1); }
  void PreProcess() { StepDifficult(-1); }

 private:
  void OnCreated() override;
  void OnEnabled() override { AddChallengeUI(); }
  void OnFirstFrame() override;
  void StepDifficult(int step);
  bool CanStep(int step) const;

  Difficult currentDifficult_ = Difficult::EASY;
  /// A run has been played today, at `currentDifficult_`.
  bool isLocked_ = false;
};

}  // namespace quarnix
