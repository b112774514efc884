/*
 * Checks tweens, which move a property or value over time, and the curves that shape them. Each
 * test starts tweens on scene objects, lets simulated time pass and compares the value with one
 * worked out by hand. Without a curve of their own, tweens run evenly.
 */
#include "engine/tween/Tween.h"

#include "support/EngineTest.h"

namespace quarnix {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, ATweenRunsOnItsOwnClockEvenWhileItsTargetIsHidden) {
  SceneObject &real = Create(), &game = Create();
  real.SetActive(false);
  GetTime().SetScale(0);
  TweenScale(real, Vec3(0), Vec3(2), {.seconds = 1, .time = TimeBase::Real});
  TweenScale(game, Vec3(0), Vec3(2), {.seconds = 1});
  // The start value is applied at once, without waiting for a frame.
  EXPECT_EQ(real.LocalScale().x, 0);
  Wait(0.5);
  EXPECT_NEAR(real.LocalScale().x, 1, 1e-3);
  Wait(0.5);
  EXPECT_EQ(real.LocalScale().x, 2);
  EXPECT_EQ(game.LocalScale().x, 0);
}

TEST_F(TweenTest, ATweenReplacesItsRivalOnlyOnceItsDelayIsOver) {
  SceneObject& object = Create();
  bool replacedEnded = false;
  const auto replaced = TweenLocalPosition(object, {10, 0, 0},
                                           {.seconds = 1, .onEnd = {object, [&] { replacedEnded = true; }}});
  const auto other = TweenScale(object, Vec3(2), {.seconds = 3});
  TweenLocalPosition(object, Vec3(0), {.seconds = 1, .delay = 0.5f});
  Wait(0.4);
  EXPECT_TRUE(replaced.IsRunning());
  Wait(0.6);
  // The first tween has reached 5 when the delay ends at 0.5 s. The second starts from there and
  // is halfway to 0 at 1 s, hence 2.5.
  EXPECT_NEAR(object.LocalPosition().x, 2.5f, 1e-2);
  // A tween that is replaced doesn't call its onEnd, and one on another property, here the scale,
  // is no rival.
  EXPECT_FALSE(replacedEnded);
  EXPECT_TRUE(other.IsRunning());
}

TEST_F(TweenTest, RepeatingTweensStartOverOrTurnBack) {
  float loop = 0, pingPong = 0;
  SceneObject& owner = Create();
  TweenValue(owner, 0.0f, 1.0f, [&](float value) { loop = value; }, {.seconds = 1, .repeat = Repeat::Loop});
  TweenValue(owner, 0.0f, 1.0f, [&](float value) { pingPong = value; },
             {.seconds = 1, .repeat = Repeat::PingPong});
  Wait(3.25);
  // After 3.25 rounds the loop is a quarter into its fourth. The ping-pong is on its way back in
  // that round, at 1 - 0.25.
  EXPECT_NEAR(loop, 0.25f, 1e-3);
  EXPECT_NEAR(pingPong, 0.75f, 1e-3);
}

TEST_F(TweenTest, ACallbackMayStartMoreTweensAndDestroyTheTarget) {
  const Ref<SceneObject> object = Create();
  TweenHandle last;
  const auto multiplyAndDie = [&] {
    // Runs while a tween is ending; these tweens are rivals on one scale, and the last must stop
    // with its object.
    for (int i = 0; i < 100; ++i) last = TweenScale(*object, Vec3(3), {.seconds = 1});
    object->Destroy();
  };
  TweenScale(*object, Vec3(2), {.seconds = 0.1f, .onEnd = {object, multiplyAndDie}});
  Wait(0.2);
  EXPECT_FALSE(object);
  EXPECT_FALSE(last.IsRunning());
}

TEST(CurveTest, EasesMeetTheirEndsAndKeyedCurvesPassThroughTheirKeys) {
  // Counts through the eases as numbers, so it relies on OutBounce being the last of them.
  for (int ease = 0; ease <= int(Ease::OutBounce); ++ease) {
    const Curve curve = Ease(ease);
    // Samples just inside the ends, where a curve that jumps to 0 or 1 only at the very end would
    // be caught.
    EXPECT_NEAR(curve(1e-4f), 0, 1e-2) << ease;
    EXPECT_NEAR(curve(1 - 1e-4f), 1, 1e-2) << ease;
  }
  EXPECT_GT(Curve(Ease::OutBack)(0.7f), 1);
  const Curve hop{{0, 0}, {0.25f, 2}, {1, 0}};
  EXPECT_EQ(hop(0.25f), 2);
  // 0.625 is midway between the keys at 0.25 and 1, so the value is midway between 2 and 0. Past
  // the last key its value holds.
  EXPECT_FLOAT_EQ(hop(0.625f), 1);
  EXPECT_EQ(hop(5), 0);
}

}  // namespace
}  // namespace quarnix
