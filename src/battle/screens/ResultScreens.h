#pragma once

#include <vector>

#include "data/config/CollectibleType.h"
#include "engine/audio/AudioClip.h"
#include "ui/SGameUI.h"

namespace quarnix {

class Button;
class Label;
class SCollectibleAppearance;

/// The result of a won run. It reveals its widgets one by one; the run's state decides what its buttons do.
class SGameWinUI : public SGameUI {
 public:
  using Appearances = std::vector<Ref<SAnimAppearance>>;

  Callback<> OnReturnClick, OnAdsButtonClick;
  /// Set before its first frame, when the run brought neither coins nor account experience.
  bool noExpAndCoinClaimed = false;

  Ref<Button> noThank, adsButton;
  Ref<SCollectibleAppearance> rewardContainer;
  /// What holds the reward strip. It leaves the screen when the run has brought nothing to show.
  Ref<SceneObject> rewardPlace;
  Appearances appearedObjects;
  std::vector<AudioClip> gameStateAudios;

  void ReturnToMain() { OnReturnClick(); }
  void WatchAdsAndGetExtraRewards() { OnAdsButtonClick(); }
  void StartRewardAnimation(CollectibleType type, int newValue);
  void SetChangeSceneButtonInteractable(bool isInteractable);

 protected:
  void OnCreated() override;
  virtual const Appearances& ChooseAppearances() { return appearedObjects; }
  static void HideAnimAppearances(const Appearances& appearances);

 private:
  void OnFirstFrame() override;
  void PlaySoundState();
  Routine DisplayObjects(Appearances appearances);
};

/// The result of a lost run. It offers no ad at the first loss, nor when there is nothing to multiply.
class SGameLoseUI : public SGameWinUI {
 public:
  Appearances appearedObjectsWithClaim, appearedObjectsWithGoHome;

 private:
  void OnCreated() override;
  const Appearances& ChooseAppearances() override;
};

class SChapterDisplayAppearance : public SAnimAppearance {
 public:
  Ref<Label> chapterText;

  void Display() override;
};

/// A figure of the run that counts up from zero as it pops in.
class SCountAppearance : public SAnimAppearance {
 public:
  Ref<Label> text;

  void Display() override;

 private:
  virtual int Total() const = 0;
  virtual void OnValueUpdated(int value) = 0;
};

class SKillCountAppearance : public SCountAppearance {
  int Total() const override;
  void OnValueUpdated(int value) override;
};

class SSurvivalTimeAppearance : public SCountAppearance {
  int Total() const override;
  void OnValueUpdated(int value) override;
};

}  // namespace quarnix
