/*
 * Drives scenes frame by frame and checks the order in which components take their steps, and what
 * survives when objects are hidden, destroyed or carried into another scene. Probes write their
 * name and step to the fixture's journal, and a test compares that journal with the expected
 * order. A probe's "then" callback runs inside a step, which lets tests change the scene in the
 * middle of a frame. Destroy takes effect during the next frame, so references are checked for
 * expiry only after one.
 */
#include <gmock/gmock.h>

#include "engine/math/Random.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace quarnix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneTest : public EngineTest {
 protected:
  // Quits here because the journal, a member of this class, is destroyed before the base class's
  // destructor runs, and probes that are still alive may write to it as they go.
  ~SceneTest() override { Quit(); }
  Journal Taken() { return std::exchange(journal, {}); }

  Journal journal;
};

class Service : public SceneSingleton<Service, Probe> {
 public:
  Service(Journal& journal, std::string name) : SceneSingleton(journal, std::move(name)) {}
};

TEST_F(SceneTest, AComponentTakesItsStepsInOrder) {
  const auto probe = Spawn<Probe>(journal, "a");
  EXPECT_THAT(Taken(), ElementsAre("a.created", "a.enabled"));
  Frame();
  EXPECT_THAT(Taken(), ElementsAre("a.first", "a.physics", "a.frame", "a.after"));

  App().GoToBackground();
  // A frame in the background runs no steps at all.
  Frame();
  App().ReturnToForeground();
  EXPECT_THAT(Taken(), ElementsAre("a.background", "a.foreground"));

  probe->Object().SetActive(false);
  Frame();
  probe->Object().SetActive(true);
  probe->Object().Destroy();
  // The object lives on until the end of the next frame, so it still takes its frame and after
  // steps before it is disabled and destroyed.
  EXPECT_TRUE(probe);
  // A time scale of 0 leaves out the physics step but not the others. The "first" step does not
  // come again after the object is switched back on.
  GetTime().SetScale(0);
  Frame();
  EXPECT_THAT(Taken(),
              ElementsAre("a.disabled", "a.enabled", "a.frame", "a.after", "a.disabled", "a.destroyed"));
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Object(), FatalError);
}

TEST_F(SceneTest, ALongFrameIsCappedAndCutIntoShortPhysicsSteps) {
  Spawn<Probe>(journal, "a");
  clock.Advance(5.0);
  Frame();
  EXPECT_FLOAT_EQ(DeltaTime(), 0.1f);
  // The 5 seconds count as 0.1, which is cut into 5 steps of 0.02.
  EXPECT_EQ(std::ranges::count(journal, "a.physics"), 5);
}

TEST_F(SceneTest, ATemplateWakesFullyBuiltWithSingletonsFirst) {
  const Template<SceneObject> build = [this](Scene& scene) -> Ref<SceneObject> {
    SceneObject& top = scene.Create("Top");
    top.Add<Probe>(journal, "plain");
    top.AddChild("Child").Add<Service>(journal, "service");
    // Adding components while a template is being built must not wake them, or they would run
    // before their siblings and children exist.
    EXPECT_THAT(journal, IsEmpty());
    return top;
  };
  // An inactive copy stays asleep until SetActive, and then the service wakes before the plain
  // probe, though it sits deeper and was added later.
  const auto copy = Instantiate(build, {.inactive = true});
  EXPECT_THAT(journal, IsEmpty());
  copy->SetActive(true);
  EXPECT_THAT(Taken(), ElementsAre("service.created", "service.enabled", "plain.created", "plain.enabled"));

  // A second instance of a singleton never wakes: it writes nothing, is gone after a frame and
  // leaves Instance() with the first.
  const auto second = Spawn<Service>(journal, "second");
  EXPECT_THAT(journal, IsEmpty());
  Frame();
  EXPECT_FALSE(second);
  EXPECT_EQ(&Service::Instance()->Object(), &copy->Child(0));
}

TEST_F(SceneTest, AnObjectMayHideOrDestroyItselfInAnyOfItsSteps) {
  for (const std::string step : {"created", "enabled", "first", "physics", "frame", "after"}) {
    for (const bool destroy : {false, true}) {
      SCOPED_TRACE(step + (destroy ? " destroys" : " hides"));
      const Ref<SceneObject> object = Create();
      // Kept inactive until the callback and the child are in place, so that even the "created"
      // step can be interrupted.
      object->SetActive(false);
      object->Add<Probe>(journal, "a")->then = [&](std::string_view now) {
        if (now == step) destroy ? object->Destroy() : object->SetActive(false);
      };
      object->AddChild("Child").Add<Probe>(journal, "b");
      object->SetActive(true);
      Frame();
      EXPECT_EQ(bool(object), !destroy);
      // Whatever step is cut short, parent and child must each be disabled as often as they were
      // enabled.
      for (const std::string name : {"a", "b"}) {
        EXPECT_EQ(std::ranges::count(journal, name + ".enabled"),
                  std::ranges::count(journal, name + ".disabled"));
      }
      journal.clear();
      Frame();
      EXPECT_THAT(journal, IsEmpty());
      // An object that only hid itself is destroyed here and its last words cleared, so that the
      // next round starts with an empty journal.
      if (object) object->Destroy();
      Frame();
      journal.clear();
    }
  }
}

TEST_F(SceneTest, AChildGivenToADyingParentGoesWithIt) {
  for (const std::string step : {"disabled", "destroyed"}) {
    SceneObject& parent = Create();
    Ref<SceneObject> late;
    parent.AddChild("Child").Add<Probe>(journal, "a")->then = [&](std::string_view now) {
      // Adds a child while the parent is already being taken down. It must go in the same frame
      // and not be left behind.
      if (now == step) late = parent.AddChild("Late");
    };
    parent.Destroy();
    Frame();
    EXPECT_FALSE(late) << step;
  }
}

TEST_F(SceneTest, PlacementsFollowTheParent) {
  SceneObject& parent = Create();
  parent.SetPosition({10, 0, 0});
  parent.SetForward({1, 0, 0});
  parent.SetLocalScale(2);
  SceneObject& child = parent.AddChild("Child");
  child.SetLocalPosition({0, 1, 3});
  // The parent's forward is +x and its scale 2, so 3 forward becomes 6 along x and 1 up becomes 2:
  // (10 + 6, 2, 0).
  EXPECT_NEAR(glm::distance(child.Position(), Vec3(16, 2, 0)), 0, 1e-4);
  child.SetPosition({10, 0, 4});
  // The way back: 4 along the world's z is halved by the scale and points to the parent's left,
  // hence -2 on x.
  EXPECT_NEAR(glm::distance(child.LocalPosition(), Vec3(-2, 0, 0)), 0, 1e-4);

  parent.SetHeading(170);
  // The short way from 170 to -170 is 20 degrees across 180, and half of it ends at 180, not at 0.
  parent.TurnTowards(DirectionOf(-170), 0.5f);
  EXPECT_NEAR(parent.Heading(), 180, 1e-3);
}

TEST_F(SceneTest, ListenersMayChangeOrDestroyTheEventThatCallsThem) {
  SceneObject &a = Create(), &b = Create(), &c = Create();
  auto event = std::make_unique<Event<int>>();
  event->Add(a, [&](int value) {
    journal.push_back("a" + std::to_string(value));
    // During the call, the removed b is no longer reached, the b added anew waits for the next
    // call, and c still gets its turn.
    event->Remove(a);
    event->Remove(b);
    event->Add(b, [&] {
      journal.push_back("late");
      // Destroys the event from within its own call, which must not touch the event's memory
      // afterwards.
      event.reset();
    });
  });
  event->Add(b, [&] { journal.push_back("b"); });
  event->Add(c, [&] { journal.push_back("c"); });
  (*event)(1);
  // The listener of c is not called the second time because its owner has been destroyed by then.
  EXPECT_THAT(Taken(), ElementsAre("a1", "c"));

  c.Destroy();
  Frame();
  (*event)(2);
  EXPECT_THAT(Taken(), ElementsAre("late"));
}

TEST_F(SceneTest, ASceneChangeDropsWhatIsPendingAndSparesWhatIsKept) {
  struct Count {
    int value = 0;
  };
  int prepared = 0;
  const auto prepare = [&] { ++prepared; };
  Relaunch({{"First", [](Scene&) {}}, {"Second", [](Scene&) {}, {prepare, prepare}}});
  const Ref<SceneObject> kept = Create(), dropped = Create();
  kept->KeepAcrossScenes();
  // Both tweens take 1 second and the scene changes well before that, so both are still pending at
  // the change. Only the callback of the kept object may run.
  for (const auto& [object, name] : {std::pair{kept, "kept"}, {dropped, "dropped"}}) {
    TweenScale(*object, Vec3(2),
               {.seconds = 1, .onEnd = {object, [this, name = name] { journal.push_back(name); }}});
  }
  CurrentScene().Shared<Count>().value = App().Shared<Count>().value = 7;

  const auto load = App().LoadSceneInBackground("Second");
  // Holds the finished load back: both prepare steps run and progress reaches kReady, but "First"
  // stays the current scene until this is set to true.
  load->allowActivation = false;
  Frame();
  EXPECT_FLOAT_EQ(load->progress, 0.45f);
  Wait(0.2);
  EXPECT_EQ(prepared, 2);
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_EQ(CurrentScene().Name(), "First");

  load->allowActivation = true;
  Wait(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(CurrentScene().Name(), "Second");
  EXPECT_THAT(journal, ElementsAre("kept"));
  EXPECT_FALSE(dropped);
  // Shared data of a scene starts afresh with the new scene, while that of the app lasts until a
  // relaunch. A relaunch also ends objects that were kept across scenes.
  EXPECT_EQ(CurrentScene().Shared<Count>().value, 0);
  EXPECT_EQ(App().Shared<Count>().value, 7);

  Relaunch();
  EXPECT_FALSE(kept);
  EXPECT_EQ(App().Shared<Count>().value, 0);
}

TEST_F(SceneTest, TheRulesDrawTheSameForASeedWhateverTheLooksDraw) {
  const auto draws = [this](std::uint64_t seed, int looksDraws) {
    Relaunch({}, seed);
    // Draws from the other generator first; if the two shared their state, the 9 extra draws would
    // shift the rules' values.
    for (int i = 0; i < looksDraws; ++i) LooksRandom().Value();
    std::vector<int> values(200);
    for (int& value : values) value = RulesRandom().Range(-2, 3);
    return values;
  };
  const auto first = draws(5, 0);
  EXPECT_EQ(draws(5, 9), first);
  EXPECT_NE(draws(6, 0), first);
  // The upper bound of Range is exclusive for whole numbers: (-2, 3) yields -2 to 2, and 200 draws
  // are enough to meet both ends.
  EXPECT_EQ(std::ranges::min(first), -2);
  EXPECT_EQ(std::ranges::max(first), 2);
}

}  // namespace
}  // namespace quarnix
