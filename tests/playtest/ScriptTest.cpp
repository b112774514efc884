/*
 * Runs small scripts against a made-up stage and checks what each step finds, changes or refuses,
 * and how a failure is worded. Scripts go in as text and their printed output comes back as text,
 * while the buttons log their names to show which one was tapped. The fixture keeps one game for
 * the whole test, so each further script goes on from the state that the last one left.
 */
#include "playtest/Script.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/FloatingStick.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "playtest/Playtest.h"
#include "support/TemporaryFolder.h"

namespace quarnix {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// Leaves a trace of each way in which an application can end.
class Witness : public Component {
  void OnBackground() override { App().GetPreferences().SetFlag("Warned", true); }
  // Written only when the scene is taken down in order, so the file tells a quit from a kill.
  void OnDestroyed() override { App().GetPorts().data->Replace("farewell", ""); }
};

Ref<Button> AddLoggingButton(ObjectHandle parent, const std::string& name, std::string_view text) {
  const Ref<Button> button = MakeButton(AddGroup(parent, name, {.size = {400, 100}}));
  AddLabel(button, text);
  // Logs the object's name and not its text, since several buttons share the text "Claim".
  button->onClick.Add(button, [name] { Log("tapped {}", name); });
  return button;
}

// Names and texts collide here: "Title" is the text of a label and the name of a button, and four
// buttons read "Claim", one of them disabled and one in the popup. The order in which they are
// added matters to targets such as "Claim#3".
void BuildStage(Scene& scene) {
  const Ref<Canvas> home = AddCanvas(scene.Create("Home"));
  home->Object().Add<Witness>();
  const Ref<Widget> column = AddGroup(home, "Column", {});
  column->layout = Layout::Column(20);
  AddLabel(column, "Title");
  AddLoggingButton(column, "All", "Claim all");
  AddLoggingButton(column, "Spent", "Claim")->SetInteractable(false);
  AddLoggingButton(column, "First", "<color=red>Claim</color>");
  AddLoggingButton(AddGroup(column, "Shop", {}), "Second", "Claim");
  AddLoggingButton(column, "Title", "3/5");
  AddLoggingButton(column, "Faded", "Ghost")->GetWidget().SetAlpha(0);

  const Ref<Canvas> popup = AddCanvas(scene.Create("Popup"), 1);
  // Lies over the home screen while the popup is open, and is what a failed tap on a covered
  // button names.
  AddBackdrop(popup, kBlack)->Object().SetName("Dim");
  AddLoggingButton(popup, "Confirm", "Claim");
  popup->Object().SetActive(false);
  // A second listener beside the logging one, so that a tap on "Open" both leaves its line in the
  // log and shows the popup.
  AddLoggingButton(column, "Open", "Open")->onClick.Add(popup, [popup] { popup->Object().SetActive(true); });
}

class ScriptTest : public testing::Test {
 protected:
  std::string Run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    RunScript(game, in, out);
    return out.str();
  }

  std::string FailureOf(const std::string& script) {
    try {
      Run(script);
    } catch (const FatalError& failure) {
      return failure.what();
    }
    // Returned as text, so that a script that wrongly succeeds shows up in the failed comparison.
    return "no failure";
  }

  Playtest game{1, {.screenWidth = 270, .screenHeight = 480}, [] {
                  return SceneCatalog{{"Stage", BuildStage}};
                }};
};

TEST_F(ScriptTest, ATapFindsWhatAPlayerWouldMean) {
  Run("launch");
  // The order counts, as "Open" brings up the popup and "Claim" then means "Confirm". Before that,
  // plain "Claim" passes over the disabled "Spent" and takes "First", whose colour tags do not
  // matter. A number counts the disabled one too: "Spent", "First", "Second", so "Claim#3" is
  // "Second".
  const std::pair<std::string, std::string> cases[] = {
      {"Claim", "First"},    {"Shop/Claim", "Second"}, {"Home/Shop/Second", "Second"},
      {"Claim#3", "Second"}, {"m al", "All"},          {"3/5", "Title"},
      {"Title", "Title"},    {"Open", "Open"},         {"Claim", "Confirm"},
  };
  for (const auto& [target, button] : cases) {
    game.log.lines.clear();
    Run("tap " + target);
    // Comparing the whole log also shows that no other button was tapped.
    EXPECT_EQ(game.log.lines, std::vector{"tapped " + button}) << target;
  }
  EXPECT_EQ(Run("print buttons"), "[\"Popup/Confirm: Claim\"]\n");
}

TEST_F(ScriptTest, AFailureTellsTheLineTheReasonTheScreenAndTheLog) {
  const std::string failure = FailureOf("# A comment\n\nlaunch\ntap Open\ntap Claim all\nexpect Unreached");
  for (const char* part :
       {"line 5: tap Claim all", "covered by Popup/Dim", R"(["Title","Claim all",)", "tapped Open"}) {
    EXPECT_THAT(failure, HasSubstr(part));
  }
}

TEST_F(ScriptTest, StepsThatCannotBeTakenFail) {
  // Run before any launch. Among them are steps that need a running game, JSON that does not end,
  // a day that the calendar lacks and a jump without a unit.
  for (const char* step : {"tap Claim", "expect-no Claim", "quit", "print save", "table nowhere {}", "save {",
                           "pref Sfx on", "clock 2027-02-30T09:00:00", "clock +5", "fly"}) {
    EXPECT_THAT(FailureOf(step), HasSubstr(std::string("line 1: ") + step));
  }
  Run("save {}\nlaunch");
  // The same "save {}" that passed before the launch is refused while the game runs. The others
  // ask for what the stage does not offer, such as the invisible "Ghost", the button of the closed
  // popup, a fifth "Claim" or a stick.
  for (const char* step : {"launch", "foreground", "save {}", "tap Ghost", "tap Confirm", "tap Claim#5",
                           "expect Ghost", "expect-no Claim", "wait-for Ghost", "wait", "wait 1 2",
                           "stick 1 0", "expect-save /firstTimeOpen true", "expect-save /nowhere null"}) {
    EXPECT_THAT(FailureOf(step), HasSubstr(std::string("line 1: ") + step));
  }
}

TEST_F(ScriptTest, PatchesBuildOnWhatIsThere) {
  game.assets.files["config/demo.json"] = R"({"a":1,"b":{"c":2,"d":3}})";
  // The second save leaves the level of the first in place, and the table patch changes "c" alone
  // within "b". Numbers keep their kind: 3 is printed as 3, and 3.0 as 3.0.
  EXPECT_EQ(Run(R"(save {"playerData": {"level": 7}}
                   save {"firstTimeOpen": true}
                   expect-save /playerData/level 7
                   expect-save /playerData/name "Player"
                   expect-save /firstTimeOpen true
                   table demo {"b": {"c": 5}}
                   pref Count 3
                   pref Instant 3.0
                   print prefs)"),
            "{\"Count\":3,\"Instant\":3.0}\n");
  EXPECT_EQ(game.assets.Read("config/demo.json"), R"({"a":1,"b":{"c":5,"d":3}})");
}

TEST_F(ScriptTest, AKillLeavesNoTraceAndAQuitGivesNotice) {
  Run("launch\nkill");
  // Neither the preference nor the farewell file may exist after a kill, so storage must be wholly
  // empty.
  EXPECT_EQ(game.memory.files, FilesByName());
  EXPECT_EQ(Run("launch\nquit\nprint prefs"), "{\"Warned\":1}\n");
  EXPECT_TRUE(game.memory.Exists("farewell"));
}

TEST_F(ScriptTest, TheWallClockJumpsWithoutTimePassing) {
  Run("clock 2028-02-28T23:00:00\nclock +90m\nlaunch\nclock -1d\nwait 2");
  // 23:00 plus 90 minutes is 00:30 on 29 February, as 2028 is a leap year. A day back makes it
  // 00:30 on the 28th, and the wait adds 2 seconds.
  const auto expected = std::chrono::local_days(2028y / 2 / 28) + 30min + 2s;
  EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(game.clock.LocalNow()), expected);
  // Game time holds only the wait and one frame of the launch, and none of the jumps.
  EXPECT_NEAR(GetTime().Now(), 2 + Playtest::kFrameSeconds, 1e-6);
}

TEST_F(ScriptTest, AShotIsAPictureOfTheScreen) {
  const TemporaryFolder folder;
  // The folder does not exist yet and its name has a space, so the step must create it and take
  // the rest of the line as one path.
  const auto file = folder.Path() / "new folder/shot.png";
  Run("launch\nshot " + file.string());
  const std::optional<Bitmap> picture = game.rasterizer.Decode(ReadWholeFile(file).value());
  ASSERT_TRUE(picture);
  EXPECT_EQ(Vec2(picture->width, picture->height), game.display.Size());
  // Not every driver's blending comes out at pure white.
  EXPECT_TRUE(std::ranges::any_of(picture->pixels, [](Pixel pixel) {
    return std::min({pixel.r, pixel.g, pixel.b}) > 240;
  }));
}

TEST(Playtest, TheStickStaysHeldThroughATapAndIsTakenAgainOnceTheGameLetsGo) {
  Ref<FloatingStick> stick;
  const auto build = [&stick](Scene& scene) {
    const Ref<Canvas> canvas = AddCanvas(scene.Create("Battle"));
    stick = canvas->Object().AddChild("Stick").Add<FloatingStick>("effects/stick_base", "effects/stick_knob");
    AddLoggingButton(canvas, "Pause", "Pause");
  };
  Playtest game(1, {.screenWidth = 540, .screenHeight = 960}, [&] {
    return SceneCatalog{{"Battle", build}};
  });
  game.Launch();
  game.HoldStick({0.5f, 0.25f});
  game.Tap("Pause");
  EXPECT_EQ(game.log.Count("tapped Pause"), 1);
  EXPECT_LT(glm::distance(stick->Direction(), Vec2(0.5f, 0.25f)), 1e-3f);

  // Here the game itself lets go of the stick, without the playtest doing so. The next hold must
  // press it anew rather than count on the old touch.
  stick->Release();
  game.HoldStick({-1, 0});
  game.Frame();
  EXPECT_LT(glm::distance(stick->Direction(), Vec2(-1, 0)), 1e-3f);
}

}  // namespace
}  // namespace quarnix
