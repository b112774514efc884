/*
 * Gathers the widgets, prefabs and sounds of a run's overlay and the calls that change it. Boss
 * and alien warnings share one private spawner and differ in the prefab and the music they pass. A
 * click on the skill suggestion is handed on through a public callback, so the response to it
 * lives outside the class.
 */
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "ui/SGameUI.h"

namespace quarnix {

// Forward declarations are enough for the Ref and Template members and keep the widgets' headers
// out of this one; a source file that calls into a widget has to include its full type.
class Button;
class Label;
class SBossHealthBar;
class SExpGause;
class SNewBoss;
class SPlayerGause;
class SUIMask;
class SWarning;

/// The overlay of a run: its clock, counters, bars, buttons, warnings and first hints.
class SGamePlayUI : public SGameUI {
 public:
  Callback<> OnSkillSuggestionButtonClicked;

  Ref<SceneObject> joystickZone, objectIndicatorZone, bossHealthBarContainer;
  Ref<SceneObject> controlTutorial, tutorialChatBox;
  Ref<SExpGause> expGause;
  Ref<SPlayerGause> playerGause;
  Ref<Label> chapterTime, defeatedAliensDisplay, collectingCoinsDisplay;
  Ref<Button> skillSuggestionButton;
  Ref<SUIMask> mask;
  Template<SWarning> bossWarningPrefab, alienWarningPrefab;
  Template<SBossHealthBar> bossHealthBarPrefab;
  std::vector<AudioClip> chapterAudios;
  AudioClip bossWarningAudio, bossFightSound;

  /// The music that was drawn for this run.
  AudioClip ChapterSound() const { return chapterSound_; }

  void SetTime(int totalSeconds);
  void UpdateDefeatedAliens();
  void UpdateCollectingCoins();
  /// The bosses' bars take the place of the clock and the experience bar.
  void SwitchToBossState(bool isBossState);
  void SpawBossWarning() { SpawnWarning(bossWarningPrefab, bossFightSound); }
  // Passes a default-made clip where the boss warning passes its fight music.
  void SpawnAlienWarning() { SpawnWarning(alienWarningPrefab, {}); }

  void SetControlTutorialActive(bool active);
  void DisplayTutorialText() { tutorialChatBox->SetActive(true); }
  void HideTutorialText();

  void StartOpenMaskAnimation(Callback<> AnimationStartAction, Callback<> AnimationFinistAction);
  void StartCloseMaskAnimation(Callback<> AnimationStartAction, Callback<> AnimationFinistAction);
  void ActiveMask(bool active);

  void OnPauseButtonClick();
  void OnSkillSuggestionClicked() { OnSkillSuggestionButtonClicked(); }

 private:
  void OnCreated() override;

  void SpawnWarning(const Template<SWarning>& prefab, AudioClip music);
  void OnBossInstantiated(SNewBoss& boss);
  void DestroyBossHealthBar(SNewBoss& boss);

  AudioClip chapterSound_;
};

}  // namespace quarnix
