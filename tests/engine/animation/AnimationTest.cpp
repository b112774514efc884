/*
 * Plays clips on a small doll and checks the outcome by painted pixels, clip and state names, and
 * a string of notes. The fixture spawns the doll from a drawing and a clip file held in memory,
 * and hands its rig to an animator on the same object. Some tests drive the rig's tracks directly;
 * others add states to the animator, which plays the clips for them. After a change the scene must
 * be painted again before At can read it. Callbacks append marks to the notes, which thus show how
 * often and in what order they ran.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/animation/RigRenderer.h"
#include "support/PaintTest.h"

namespace quarnix {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AnimationTest : public PaintTest {
 protected:
  // A red body over a grey shadow, with a green arm that points right and a hidden blue eye.
  AnimationTest() {
    // Key times are fractions of the clip, not seconds: wave reaches its key at 1 after 0.5 s. The
    // clips must be in place before the doll is spawned, since a rig whose clip file is missing
    // throws.
    assets.files["art/clips/test.json"] = R"({
      "walk": {"seconds": 1, "loop": true, "parts": {"tail": {"x": [[0, 0], [1, 5]]}}},
      "wave": {"seconds": 0.5, "parts": {"arm": {"angle": [[0, 0], [1, -90]]}, "body": {"x": [[0, 0], [1, 100]]}}},
      "jump": {"seconds": 0.5, "parts": {"root": {"y": [[0, 0], [1, -200]]}, "eye": {"alpha": [[0, 1]]}}}})";
    // The pivot lands in the middle of the screen, so the arm's point (180, 100) is read with
    // At(80, -80). The arm comes before the body it names as parent, so the order of the groups
    // does not matter to the link.
    AddDrawing("test/doll", Vec2(200), R"(
      <g id="shadow"><rect x="60" y="180" width="80" height="10" fill="#888"/></g>
      <g id="arm" data-parent="body" data-pivot="100 100"><rect x="100" y="95" width="90" height="10" fill="#0F0"/></g>
      <g id="body"><rect x="80" y="80" width="40" height="100" fill="#F00"/></g>
      <g id="eye" data-hidden="true"><rect x="90" y="120" width="20" height="20" fill="#00F"/></g>)",
               R"(data-pivot="100 180" data-clips="test")");
    doll = Spawn<RigRenderer>("test/doll");
    animator = doll->Object().Add<Animator>();
    animator->rig = doll->rig;
  }

  Callback<> Note(std::string mark) {
    return {doll, [this, mark] { notes += mark; }};
  }

  Ref<RigRenderer> doll;
  Ref<Animator> animator;
  std::string notes;
};

TEST_F(AnimationTest, PartsFollowTheirParentsAndTheShadowStays) {
  Paint();
  EXPECT_EQ(At(0, -50) + At(80, -80) + At(0, 5), "F000F0888");

  // The body's 100 and the root's -200 carry the arm's pivot from (0, -80) to (100, -280). Turned
  // by -90, the arm reaches up to -370, past the probe at -360. The eye has no parent, so it rises
  // with the root but stays at x 0.
  doll->rig.Play("wave");
  doll->rig.Play("jump", {.track = 1});
  Wait(1);
  Paint();
  EXPECT_EQ(At(100, -220) + At(100, -360), "F000F0") << "the arm turns about its pivot on the moved body";
  EXPECT_EQ(At(0, -250) + At(0, 5), "00F888");

  doll->rig.ClearTracks();
  doll->flipX = true;
  doll->flash = kWhite;
  Paint();
  EXPECT_EQ(At(-80, -80) + At(80, -80) + At(0, 5), "FFF000888");
}

TEST_F(AnimationTest, AClipPlayedOverAnotherAddsToItAndGoes) {
  // Starting from 1 holds the body at 100. Half of the second wave adds 50, which gives 150, and
  // when it ends the body falls back to 100 and not to 0.
  doll->rig.Play("wave", {.from = 1});
  doll->rig.PlayOver("wave");
  Wait(0.25);
  Paint();
  EXPECT_EQ(At(150, -20), "F00");
  Wait(0.3);
  Paint();
  EXPECT_EQ(At(100, -20) + At(150, -20), "F00000");
}

TEST_F(AnimationTest, ClipsQueueWaitAndReportTheirEnds) {
  RigPlayer& rig = doll->rig;
  rig.onComplete.Add(Note("."));
  rig.Play("walk");
  Wait(2.1);
  EXPECT_EQ(notes, "..");

  // At 2.1 s walk is in its third round, so wave waits until 3.0 and ends at 3.5: three rounds and
  // one wave make four marks. The jump is due at 4.1, so track 1 is still empty at 3.9.
  rig.Queue("wave");
  rig.Queue("jump", {.track = 1, .delay = 2});
  Wait(0.8);
  EXPECT_EQ(rig.ClipName(), "walk");
  Wait(1);
  EXPECT_EQ(rig.ClipName(), "wave");
  EXPECT_EQ(rig.ClipName(1), "");
  EXPECT_EQ(notes, "....");

  // The end of the jump runs this callback, which clears the tracks and starts a clip while the
  // player is still reporting. The player must bear such a change.
  rig.onComplete.Set(doll, [&] {
    rig.ClearTracks();
    rig.Play("walk");
  });
  Wait(1);
  EXPECT_EQ(rig.ClipName(), "walk");
}

TEST_F(AnimationTest, FaultsInAFigureAreNamed) {
  AddDrawing("test/orphan", Vec2(8), R"(<g id="a" data-parent="b"/>)");
  AddDrawing("test/circle", Vec2(8), R"(<g id="a" data-parent="b"/><g id="b" data-parent="a"/>)");
  AddDrawing("test/clipless", Vec2(8), R"(<g id="a"/>)", R"(data-clips="nowhere")");
  for (const char* name : {"test/orphan", "test/circle", "test/clipless"}) {
    EXPECT_THAT([name] { Rig{name}; }, ThrowsMessage<std::runtime_error>(HasSubstr(name)));
  }
  EXPECT_THAT([&] { doll->rig.Play("dance"); }, ThrowsMessage<std::runtime_error>(HasSubstr("dance")));
}

TEST(KeyframesTest, NeverOvershootsAndSpinsEvenly) {
  // The steep rise to 9 would carry a plain smooth curve above the key at 10; the small margin
  // allows for rounding alone.
  const Keyframes hop({{0, 0}, {0.1f, 9}, {0.5f, 10}, {1, 0}}, false);
  const Keyframes spin({{0, 0}, {1, 360}}, true);
  for (float t = 0; t < 1; t += 0.01f) {
    EXPECT_LE(hop(t), 10.0001f);
    EXPECT_NEAR(spin(t), 360 * t, 0.01f);
  }
}

TEST_F(AnimationTest, AStateStretchesItsClipRaisesItsEventsAndMovesOn) {
  animator->AddState("Walk", {.clip = "walk"}).At(0.5f, Note("w"));
  // The half-second wave is stretched to 2 s, so after 1 s the body is at 50. Events are given in
  // seconds and in any order, and the one at 9, beyond the end, is raised as the state ends.
  animator->AddState("Skill", {.clip = "wave", .seconds = 2, .next = "Walk"})
      .At(9, Note("c"))
      .At(0, Note("a"))
      .At(1, Note("b"));
  Wait(2);
  animator->Play("Skill");
  Wait(1);
  Paint();
  EXPECT_EQ(notes, "wwab");
  EXPECT_EQ(At(50, -20), "F00");
  Wait(1);
  EXPECT_EQ(notes, "wwabc");
  EXPECT_EQ(animator->StateName(), "Walk");
}

TEST_F(AnimationTest, ParametersLeadFromStateToStateUntilTheObjectIsReused) {
  for (const char* name : {"Idle", "Run", "Dead"}) animator->AddState(name);
  animator->AddState("Pulse", {.seconds = 1, .next = "Idle"}).At(0, Note("p"));
  // Without a from, a transition applies in whatever state the animator is, even in its own
  // target: the second Scale enters Pulse again and adds the second p.
  animator->AddTransition({.to = "Dead", .when = "IsDead"});
  animator->AddTransition({.to = "Pulse", .when = "Scale"});
  animator->AddTransition({.from = "Idle", .to = "Run", .when = "Speed", .above = 1});
  animator->AddTransition({.from = "Run", .to = "Idle", .when = "Speed", .is = false});
  const std::pair<std::function<void()>, std::string_view> steps[] = {
      {[&] { animator->SetFloat("Speed", 0.5f); }, "Idle"}, {[&] { animator->SetFloat("Speed", 3); }, "Run"},
      {[&] { animator->SetBool("Speed", false); }, "Idle"}, {[&] { animator->SetTrigger("Scale"); }, "Pulse"},
      {[&] { animator->SetTrigger("Scale"); }, "Pulse"},    {[&] { Wait(1); }, "Idle"},
      {[&] { animator->SetBool("IsDead", true); }, "Dead"},
  };
  for (const auto& [act, expected] : steps) {
    act();
    Frames(2);
    EXPECT_EQ(animator->StateName(), expected);
  }
  EXPECT_EQ(notes, "pp");

  // IsDead was still set. Had it outlived the reuse, two frames would have been enough to lead
  // back to Dead.
  doll->Object().SetActive(false);
  doll->Object().SetActive(true);
  Frames(2);
  EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimationTest, AnEventThatLeavesTheStateSilencesTheRestOfIt) {
  const std::function<void()> exits[] = {[&] { doll->Object().SetActive(false); },
                                         [&] { animator->Play("Idle"); }};
  animator->AddState("Idle");
  for (const auto& exit : exits) {
    const std::string name = std::to_string(&exit - exits);
    // Both events fall on the same moment, so the second is already due when the first one leaves
    // the state.
    animator->AddState(name, {.seconds = 0.1f}).At(0.1f, {doll, exit}).At(0.1f, Note("late"));
    // The first exit has switched the object off, so it must be active again before the next state
    // can play.
    doll->Object().SetActive(true);
    animator->Play(name);
    Wait(0.5);
    EXPECT_NE(animator->StateName(), name);
  }
  EXPECT_EQ(notes, "");
}

TEST_F(AnimationTest, KeyedValuesFollowTheChosenClockOrAGivenMoment) {
  float value = -1;
  // The value starts at -1, so that reading 0 proves the callback ran even with game time standing
  // still.
  animator->AddState("Fade", {.seconds = 2}).Key(Ease::Linear, {doll, [&](float now) { value = now; }});
  GetTime().SetScale(0);
  Wait(1);
  EXPECT_EQ(value, 0);
  animator->time = TimeBase::Real;
  Wait(1);
  EXPECT_NEAR(value, 0.5f, 1e-3f);

  // At speed 0 the state stays where Play put it, and the second argument is a fraction: 0.25 and
  // not 0.25 s of 2.
  animator->speed = 0;
  animator->Play("Fade", 0.25f);
  Wait(1);
  EXPECT_EQ(value, 0.25f);
}

}  // namespace
}  // namespace quarnix
