/*
 * Checks the sound controller by the clips that get played and their gain, and the vibration
 * controller by the haptic patterns. A missing gain means that a clip is not playing, while 0
 * means that it plays unheard, and several checks rest on that difference. Time moves through
 * Frame and Wait, so calls made in a row fall into the same frame.
 */
#include "core/sound/SSoundController.h"
#include "core/sound/VibrationController.h"
#include "engine/storage/Preferences.h"
#include "scenes/Sounds.h"
#include "support/EngineTest.h"

namespace quarnix {
namespace {

class SoundControllerTest : public EngineTest {
 protected:
  // The controller is a member with an initializer, so it exists before this first frame runs.
  SoundControllerTest() { Frame(); }

  void PlayTenTimes(AudioClip clip, SkillType skill, int numberOfPlayTime = 2) {
    for (int i = 0; i < 10; ++i)
      controller->PlayWithTimeStamp(clip, AudioType::Skill, 1, 0.1f, numberOfPlayTime, skill);
  }

  Ref<SSoundController> controller = Instantiate<SSoundController>(BuildSoundController);
};

TEST_F(SoundControllerTest, EachSkillAndEachClipHasAWindowOfItsOwn) {
  // With an allowance of 2, three of the ten calls are heard. A named skill's window belongs to
  // the skill, so hit_zap finds Ball's used up. Drill has a fresh one, and under None the clip's
  // own counts: 3 + 3 + 3 = 9.
  PlayTenTimes("hit_blade", SkillType::Ball);
  EXPECT_EQ(sound.plays["hit_blade"], 3);
  PlayTenTimes("hit_zap", SkillType::Ball);
  EXPECT_EQ(sound.plays["hit_zap"], 0);
  PlayTenTimes("hit_blade", SkillType::Drill);
  PlayTenTimes("hit_blade", SkillType::None);
  EXPECT_EQ(sound.plays["hit_blade"], 9);

  // The next window keeps the first call's allowance.
  Wait(0.15);
  PlayTenTimes("hit_zap", SkillType::Ball, 7);
  EXPECT_EQ(sound.plays["hit_zap"], 3);
}

TEST_F(SoundControllerTest, TheGuardianAndTheMagnetHaveSourcesOfTheirOwn) {
  PlayTenTimes("hit_blade", SkillType::Guardian);
  EXPECT_TRUE(controller->durationSkillSfx->IsPlaying());
  EXPECT_FALSE(controller->magneticSkillSfx->IsPlaying());
  PlayTenTimes("hit_magnetic", SkillType::Magent);
  EXPECT_TRUE(controller->magneticSkillSfx->IsPlaying());
  EXPECT_FALSE(controller->skillSfx->IsPlaying());
}

TEST_F(SoundControllerTest, ClicksAlternateAndOneTapClicksOnce) {
  for (int tap = 0; tap < 3; ++tap) {
    controller->OnButtonClick();
    // A second call in the same frame is dropped and does not advance the alternation: three taps
    // give click_1, click_2, click_1.
    controller->OnButtonClick();
    Frame();
  }
  EXPECT_EQ(sound.plays["click_1"], 2);
  EXPECT_EQ(sound.plays["click_2"], 1);
}

TEST_F(SoundControllerTest, MusicCrossFadesWhileTheGameIsPaused) {
  GetTime().SetScale(0);
  controller->ChangeBackgroundMusicWithTransition("music_home");
  Wait(3.1);
  EXPECT_EQ(sound.GainOf("music_home"), 0.5f);

  controller->ChangeBackgroundMusicWithTransition("music_boss");
  // The old music fades out over 1.5 s, then the new one fades in over 1.5 s. At 0.75 s the first
  // is at half of 0.5, and at 2.25 s the second is.
  Wait(0.75);
  EXPECT_NEAR(sound.GainOf("music_home").value(), 0.25f, 0.02f);
  Wait(1.5);
  EXPECT_FALSE(sound.GainOf("music_home"));
  EXPECT_NEAR(sound.GainOf("music_boss").value(), 0.25f, 0.02f);
  Wait(1);

  // Without a clip the current music dips and returns: down within 1 s, back at 0.5 some 2 s
  // later, and never started again, hence the single play.
  controller->ChangeBackgroundMusicWithTransition({}, 1, 0.5f, 2);
  Wait(1);
  EXPECT_EQ(sound.GainOf("music_boss"), 0);
  Wait(2.1);
  EXPECT_EQ(sound.GainOf("music_boss"), 0.5f);
  EXPECT_EQ(sound.plays["music_boss"], 1);
}

TEST_F(SoundControllerTest, MutingMusicOutlastsALaunchAndLeavesTheEffects) {
  controller->MuteBackGroundMusic(true);
  Relaunch();
  // The new launch needs a new controller, which has to find the choice in the preferences, where
  // 1 stands for muted.
  controller = Instantiate<SSoundController>(BuildSoundController);
  EXPECT_EQ(App().GetPreferences().GetInt("BackgroundMusic"), 1);
  controller->ChangeBackgroundMusicWithTransition("music_home");
  Wait(3.1);
  controller->OnButtonClick();
  // Muted music still plays, at gain 0, so that unmuting below brings it back at once.
  EXPECT_EQ(sound.GainOf("music_home"), 0);
  EXPECT_EQ(sound.GainOf("click_1"), 0.5f);

  controller->MuteBackGroundMusic(false);
  controller->MuteSFX(true);
  EXPECT_EQ(sound.GainOf("music_home"), 0.5f);
  EXPECT_EQ(sound.GainOf("click_1"), 0);
}

using VibrationControllerTest = EngineTest;

TEST_F(VibrationControllerTest, IsOnAtFirstAndKeepsAStoredChoice) {
  VibrationController first;
  first.TriggerLightVibrateIfPossible();
  first.TriggerHardVibrateIfPossible();
  first.SetVibrationEnable(false);
  // A new controller reads the stored choice and stays still, so only the two earlier patterns
  // remain: Success for light, Warning for hard.
  VibrationController().TriggerHardVibrateIfPossible();
  EXPECT_EQ(haptics.played, (std::vector{HapticPattern::Success, HapticPattern::Warning}));
}

}  // namespace
}  // namespace quarnix
