/*
 * Checks how audio sources start, mix, limit and end their sounds, by looking at the channels of a
 * fake sound output. Tests spawn sources, play clips, let time pass and then ask the output for
 * the gain of a clip by name. That gain is an optional: empty means that the clip has no channel,
 * while 0 means that it plays without being heard.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace quarnix {
namespace {

class AudioTest : public EngineTest {
 protected:
  // The music goes on when a caller drops the returned Ref, and some tests rely on that.
  static Ref<AudioSource> PlayMusic() {
    const auto music = Spawn<AudioSource>();
    music->clip = "music_home";
    music->group = AudioGroup::Music;
    music->loop = true;
    music->Play();
    return music;
  }
};

TEST_F(AudioTest, AMissingClipFailsByName) {
  EXPECT_THAT([] { AudioClip{"yodel"}; }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("yodel")));
}

TEST_F(AudioTest, ASoundLastsItsLengthInRealTimeAndALoopGoesOn) {
  const auto music = PlayMusic();
  const auto source = Spawn<AudioSource>();
  const AudioClip clip = "explosion";
  GetTime().SetScale(0);
  source->PlayOneShot(clip);
  Wait(clip.Seconds() - 0.1);
  EXPECT_TRUE(source->IsPlaying());
  Wait(0.2);
  EXPECT_FALSE(source->IsPlaying());
  // By now more than the music's own length has passed, so it would have ended if it did not loop.
  Wait(music->clip.Seconds());
  EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioTest, VolumesAndLevelsMultiplyAndReachWhatIsPlaying) {
  PlayMusic();
  const auto source = Spawn<AudioSource>();
  source->PlayOneShot("explosion", 0.5f);
  // Set after the sound began, so the volume must reach a running channel: 0.5 * 0.5 = 0.25. The
  // level is in decibels, and -20 multiplies by 0.1, which gives 0.025.
  source->SetVolume(0.5f);
  EXPECT_EQ(sound.GainOf("explosion"), 0.25f);
  GetAudio().SetLevel(AudioGroup::Effects, -20);
  EXPECT_NEAR(sound.GainOf("explosion").value(), 0.025f, 1e-5f);
  GetAudio().SetLevel(AudioGroup::Effects, Audio::kSilence);
  EXPECT_EQ(sound.GainOf("explosion"), 0);
  EXPECT_EQ(sound.GainOf("music_home"), 1);
}

TEST_F(AudioTest, ACrowdNeitherStacksOneClipNorSilencesTheMusic) {
  PlayMusic();
  const auto source = Spawn<AudioSource>();
  for (const char* clip : {"hit_blade", "hit_bullet", "hit_blunt", "hit_zap", "hit_whip", "alien_pop",
                           "thunder_1", "thunder_2", "pickup_exp", "explosion"}) {
    // Fifty calls ask for far more copies than are allowed, and ten clips in turn crowd the
    // channels that the music has to keep.
    for (int i = 0; i < 50; ++i) source->PlayOneShot(clip);
    EXPECT_EQ(std::ranges::count(sound.channels, clip, &FakeSoundOutput::Channel::sound), Audio::kMostCopies);
  }
  EXPECT_TRUE(sound.GainOf("music_home"));
}

TEST_F(AudioTest, SoundsRestInTheBackgroundAndEndWithTheirSource) {
  const auto music = PlayMusic();
  App().GoToBackground();
  EXPECT_TRUE(sound.paused);
  App().ReturnToForeground();
  EXPECT_FALSE(sound.paused);

  music->playOnEnable = true;
  music->Object().SetActive(false);
  // Play on an inactive object starts nothing; the music comes back through playOnEnable when the
  // object is switched on.
  music->Play();
  EXPECT_FALSE(sound.GainOf("music_home"));
  music->Object().SetActive(true);
  EXPECT_TRUE(sound.GainOf("music_home"));
  music->Object().Destroy();
  Frame();
  EXPECT_FALSE(sound.GainOf("music_home"));
}

}  // namespace
}  // namespace quarnix
