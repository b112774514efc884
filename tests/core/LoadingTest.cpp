/*
 * Plays the loading scene in a whole game and checks when it hands over to Main, on a first launch
 * and on later ones. GameLoadingIn sets how long the load takes, so a test can make either the
 * load or the intro the slower of the two. WaitUntil both checks and spends time: where it is
 * expected to fail it uses up its whole span, and the next limit counts from there.
 */
#include <gtest/gtest.h>

#include "core/boot/LoadingStates.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Slider.h"
#include "playtest/Playtest.h"

namespace quarnix {
namespace {

/// The game with a "Main" that takes the given number of frames to prepare.
Playtest GameLoadingIn(int frames) {
  return Playtest(1, {}, [frames] {
    SceneCatalog scenes = GameScenes();
    // Replaces the last entry of the catalog, so Main has to stay last there. The new one builds
    // nothing and has one empty preparation step for each frame.
    scenes.back() = {"Main", [](Scene&) {}, {std::size_t(frames), [] {}}};
    return scenes;
  });
}

bool IsInMain() { return CurrentScene().Name() == "Main"; }

std::vector<std::string> TutorialSteps(const Playtest& game) {
  std::vector<std::string> steps;
  for (const AnalyticsEvent& event : game.analytics.events) {
    // The first parameter has to be a text; without one, at or get throws and the test fails.
    if (event.name == "Tutorial") steps.push_back(std::get<std::string>(event.parameters.at(0).value));
  }
  return steps;
}

const std::vector<std::string> kIntroSteps{"Begin", "Finish Video Plot"};

TEST(LoadingTest, AFirstLaunchPlaysTheIntroToItsEnd) {
  Playtest game = GameLoadingIn(60);
  game.Launch();
  game.Wait(0.5);
  game.ExpectNo("Skip");
  game.ExpectNo("Version");
  game.Wait(9);
  game.Expect("Skip");
  EXPECT_EQ(game.sound.plays["music_intro"], 1);
  ASSERT_TRUE(game.WaitUntil(IsInMain, 1.5));
  EXPECT_EQ(TutorialSteps(game), kIntroSteps);
}

TEST(LoadingTest, SkippingClosesTheIrisFirstAndReportsOnce) {
  // A load of one frame is over long before the tap, so the wait measured below is the iris alone:
  // between 1.2 and 1.7 s.
  Playtest game = GameLoadingIn(1);
  game.Launch();
  game.WaitFor("Skip");
  game.Tap("Skip");
  game.ExpectNo("Skip");
  EXPECT_FALSE(game.WaitUntil(IsInMain, 1.2));
  ASSERT_TRUE(game.WaitUntil(IsInMain, 0.5));
  EXPECT_EQ(TutorialSteps(game), kIntroSteps);
  EXPECT_FALSE(game.sound.GainOf("music_intro"));
}

// From 9:20 to 3:4 the whole of the intro shows, at the size and in the middle that the interfaces have.
TEST(LoadingTest, TheIntroIsFramedAsTheInterfacesAre) {
  const auto paintedAt = [](Vec2 screen, const std::vector<Vec2>& points) {
    Playtest game(1, {.screenWidth = int(screen.x), .screenHeight = int(screen.y)});
    game.Launch();
    // The same moment on each screen, since the pixels of a moving picture are compared.
    game.Wait(6);
    GetGraphics().Paint();
    std::vector<Pixel> pixels;
    // The design sits in the middle: 1080 by 2400 adds 240 above it, and 1440 by 1920 adds 180 at
    // its left, where {3, 1200} is read at (183, 1200).
    const Vec2 margin = (screen - Vec2(1080, 1920)) / 2.0f;
    for (const Vec2 point : points)
      pixels.push_back(game.display.Pixels().At(int(point.x + margin.x), int(point.y + margin.y)));
    return pixels;
  };
  // Near the four edges of the design, the aliens at the sides among them.
  const std::vector<Vec2> points{{3, 1200}, {1076, 1200}, {540, 3}, {540, 1700}, {1076, 1300}};
  const std::vector<Pixel> tall = paintedAt({1080, 1920}, points);
  for (const Vec2 screen : {Vec2(1080, 2400), Vec2(1440, 1920)})
    EXPECT_EQ(paintedAt(screen, points), tall) << screen.x;
}

TEST(LoadingTest, AnIntroThatEndsEarlyWaitsOnlyForTheLoad) {
  Playtest game = GameLoadingIn(120);
  // Has to be in place before Launch. Without a video the 120 frames of loading decide alone,
  // about two seconds at 60 frames a second.
  game.assets.files["video/intro.ogv"] = "damaged";
  game.Launch();
  EXPECT_FALSE(game.WaitUntil(IsInMain, 1.9));
  EXPECT_TRUE(game.WaitUntil(IsInMain, 0.3));
}

TEST(LoadingTest, LaterVisitsShowTheBarEvenAfterAPausedRun) {
  Playtest game = GameLoadingIn(60);
  game.PatchSave(R"({"firstTimeOpen": true})");
  game.LaunchIntoMain();
  // Stands for the pause the run left behind: the bar and the load must go on while the game's
  // clock does not.
  GetTime().SetScale(0);
  App().LoadScene("LoadingScene");
  game.Wait(1);
  game.Expect("Version " + game.device.applicationVersion);
  game.Expect("Loading...");
  const Ref<Slider> bar = CurrentScene().Find<SLoading>()->sliderLoading;
  EXPECT_NEAR(bar->Value(), 0.5f, 0.1f);
  game.Wait(0.3);
  game.ExpectNo("Loading..");
  // The slider goes when its scene does, so the reference is tested before the value is read.
  EXPECT_TRUE(game.WaitUntil([&] { return bar && bar->Value() > 0.98f; }, 0.5));
  EXPECT_TRUE(game.WaitUntil(IsInMain, 0.1));
  EXPECT_TRUE(TutorialSteps(game).empty());
}

}  // namespace
}  // namespace quarnix
