#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "fakes/VirtualMachine.h"
#include "playtest/Screen.h"
#include "scenes/GameScenes.h"

namespace quarnix {

class FloatingStick;

/// Plays the real game on a virtual machine, as a player would: by what is on the screen.
/// A step that cannot be taken, or an expectation that does not hold, throws FatalError.
class Playtest : public VirtualMachine {
 public:
  static constexpr double kPatienceSeconds = 60;

  explicit Playtest(std::uint64_t seed = 1, const Options& options = {},
                    std::function<SceneCatalog()> scenes = GameScenes);

  /// Also runs `afterFrame`.
  void Frame(double seconds = kFrameSeconds) override;
  /// Both run `beforeEnd` before the game goes, and after a quit's trip to the background.
  void Quit();
  void Kill();
  /// For a tool that watches every frame, or stops the play at one by throwing; and one that must also see
  /// what the steps between frames wrote before the game ends.
  std::function<void()> afterFrame, beforeEnd;

  /// Runs the first frame too. Each launch draws a seed of its own from the playtest's.
  void Launch();
  /// Also sits through the intro or the loading screen, and runs the first frame of "Main".
  void LaunchIntoMain();
  void Background();
  void Foreground();

  /// These three prepare the next launch. The patches are JSON merge patches.
  void PatchSave(std::string_view patch);
  void PatchTable(std::string_view name, std::string_view patch);
  void SetPreference(std::string_view key, std::variant<int, float> value);

  /// Runs frames until the condition holds. False if it has not after that many seconds.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = kPatienceSeconds);
  void WaitFor(std::string_view text);
  /// Until an alien next takes damage.
  void WaitForHit();

  /// At slow frames, lets frames pass until the display shows the last one, as a player waits to see what
  /// they tap.
  void AwaitShownFrame();
  /// Targets are found by Screen::Locate, at slow frames on a frame that the display shows. Points and
  /// offsets are pixels, y down.
  void Tap(std::string_view target);
  void TapAt(Vec2 point);
  /// A finger down at once and up in the next frame: at slow frames, a tap that was aimed at the frame that
  /// the display showed before the last.
  void PressAndLift(Vec2 point);
  /// A finger down and up on each point in turn, all within the next frame, which then runs: so that each tap
  /// lands in a chosen frame, however many there are.
  void TapInNextFrame(std::initializer_list<Vec2> points);
  /// In the middle of the screen, or where a finger would not also touch the stick.
  void TapWithTwoFingers();
  void TapWithTwoFingersAt(Vec2 point);
  /// The finger rests before it lifts, so that what was dragged does not fly on.
  void Drag(std::string_view target, Vec2 offset);
  void DragFrom(Vec2 point, Vec2 offset);
  /// Drags the upright list that holds the named object until that is in its middle, or the list ends.
  void ScrollTo(std::string_view name);
  /// Keeps a thumb on the stick until it is released. (1, 0) is fully right and (0, 1) fully up.
  /// The game feels it in the next frame.
  void HoldStick(Vec2 direction);
  void ReleaseStick();
  void Type(std::string_view text);

  void Expect(std::string_view text) const;
  void ExpectNo(std::string_view text) const;
  void ExpectSave(std::string_view pointer, std::string_view json);

  /// What the files hold now, which is not always what the game holds in memory.
  std::string SaveJson();
  std::string PreferencesJson();

  void Shot(const std::filesystem::path& file);
  /// For a failure's report: the texts on screen and the end of the log.
  std::string Circumstances() const;

 private:
  void RequireForeground() const;

  std::function<SceneCatalog()> scenes_;
  std::uint64_t nextSeed_;
  Ref<FloatingStick> heldStick_;
  /// Where the thumb came down.
  Vec2 stickOrigin_{0};
};

}  // namespace quarnix
