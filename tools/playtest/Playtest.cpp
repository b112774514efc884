/*
 * Plays the game by queueing pointer, text and key events in `input` and then running frames in
 * which the game takes them in. Waiting steps run frames until a condition holds or the machine's
 * own clock passes a limit, and a step that cannot go on ends in Fatal. Launch comes before the
 * steps that touch the game, since they require it to be running, and often in the foreground too.
 * The thumb on the stick is the one touch that lasts from step to step; `heldStick_` and
 * `stickOrigin_` remember it.
 */
#include "playtest/Playtest.h"

#include <fmt/ranges.h>

#include "core/GameEvent.h"
#include "core/ServiceAccess.h"
#include "engine/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/FloatingStick.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/ScrollView.h"

namespace quarnix {
namespace {

using Phase = PointerInput::Phase;

constexpr int kIndexFinger = 0, kMiddleFinger = 1, kThumb = 2;
/// So short that a button on a popup that is still opening does not slide from under the finger.
constexpr double kPressSeconds = 0.001;
constexpr int kDragFrames = 12, kRestFrames = 12;

// Searches depth first and skips an inactive child with all that is below it. A child of the right
// name but without a Widget gives null, and the search goes on with its next sibling, not with its
// children.
Widget* WidgetBelow(const SceneObject& object, std::string_view name) {
  for (const auto& child : object.Children()) {
    if (!child->IsActive()) continue;
    if (Widget* found = child->Name() == name ? child->Get<Widget>() : WidgetBelow(*child, name))
      return found;
  }
  return nullptr;
}

}  // namespace

Playtest::Playtest(std::uint64_t seed, const Options& options, std::function<SceneCatalog()> scenes)
    : VirtualMachine(options), scenes_(std::move(scenes)), nextSeed_(seed) {}

void Playtest::Frame(double seconds) {
  VirtualMachine::Frame(seconds);
  // Runs once the frame is complete. What it throws leaves through the step that asked for the
  // frame.
  if (afterFrame) afterFrame();
}

void Playtest::Quit() {
  // Asks only for a running game, so one that is already in the background can be quit too.
  RequireRunning();
  App().GoToBackground();
  if (beforeEnd) beforeEnd();
  VirtualMachine::Quit();
}

void Playtest::Kill() {
  RequireRunning();
  if (beforeEnd) beforeEnd();
  VirtualMachine::Kill();
}

void Playtest::Launch() {
  // Seeds of successive launches lie 2^32 apart: a playtest seeded with 1 launches with 1, then
  // 4294967297, then 8589934593. Playtests whose own seeds differ and are below 2^32 thus never
  // share a launch seed.
  constexpr std::uint64_t kSeedStride = std::uint64_t{1} << 32;
  VirtualMachine::Launch(scenes_(), std::exchange(nextSeed_, nextSeed_ + kSeedStride));
  // The stick belonged to the previous launch. No Cancel is pushed, as this game has not seen the
  // thumb.
  heldStick_ = nullptr;
  Frame();
}

void Playtest::LaunchIntoMain() {
  Launch();
  if (!WaitUntil([] { return CurrentScene().Name() == "Main"; }))
    Fatal("the game did not get past its loading scene");
  Frame();
}

void Playtest::Background() {
  RequireForeground();
  // Forgets the stick, so that a HoldStick after the return puts the thumb down anew instead of
  // only moving it.
  ReleaseStick();
  App().GoToBackground();
}

void Playtest::Foreground() {
  if (!IsRunning() || !App().IsInBackground()) Fatal("the game is not in the background");
  App().ReturnToForeground();
  Frame();
}

bool Playtest::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after each one, ahead of the clock.
  // One that already holds costs no frame, and a limit of 0 seconds tests it just once.
  for (const double end = clock.MonotonicSeconds() + seconds; !condition(); Frame()) {
    if (clock.MonotonicSeconds() >= end) return false;
  }
  return true;
}

void Playtest::WaitFor(std::string_view text) {
  RequireForeground();
  if (!WaitUntil([text] { return Screen::Shows(text); }))
    Fatal("\"{}\" did not appear within {} s", text, kPatienceSeconds);
}

void Playtest::WaitForHit() {
  RequireForeground();
  struct Watcher : Trackable {
    bool sawHit = false;
  } watcher;
  ServiceAccess::Events().OnAlienTakeDamage.Add(&watcher, [&watcher] { watcher.sawHit = true; });
  if (!WaitUntil([&watcher] { return watcher.sawHit; }))
    Fatal("no alien was hit within {} s", kPatienceSeconds);
}

void Playtest::AwaitShownFrame() {
  RequireForeground();
  // Without slow frames this returns at once and runs no frame.
  if (HasSlowFrames() && !WaitUntil([] { return !GetGraphics().IsHolding(); }))
    Fatal("the display showed no new frame within {} s", kPatienceSeconds);
}

void Playtest::Tap(std::string_view target) {
  AwaitShownFrame();
  // Located only after the wait, because the frames that pass there may move the target.
  TapAt(Screen::Locate(target));
}

void Playtest::TapAt(Vec2 point) {
  RequireForeground();
  // A finger that comes down on what the last frame shows comes in while the next one is being made, and a
  // press outlasts a slow frame.
  if (HasSlowFrames()) Frame();
  PressAndLift(point);
}

void Playtest::PressAndLift(Vec2 point) {
  RequireForeground();
  input.Push(PointerInput{Phase::Down, kIndexFinger, point});
  // Down and Up each get a frame of their own, but the two frames together last kFrameSeconds, so
  // a tap takes no more game time than one ordinary frame.
  Frame(kPressSeconds);
  input.Push(PointerInput{Phase::Up, kIndexFinger, point});
  Frame(kFrameSeconds - kPressSeconds);
}

void Playtest::TapInNextFrame(std::initializer_list<Vec2> points) {
  RequireForeground();
  for (const Vec2 point : points) {
    // Only queues: three points make six events, which the single frame below takes in together.
    for (const Phase phase : {Phase::Down, Phase::Up}) input.Push(PointerInput{phase, kIndexFinger, point});
  }
  Frame();
}

void Playtest::TapWithTwoFingers() { TapWithTwoFingersAt(display.Size() / 2.0f); }

void Playtest::TapWithTwoFingersAt(Vec2 point) {
  RequireForeground();
  ReleaseStick();
  for (const Phase phase : {Phase::Down, Phase::Cancel}) {
    // Both fingers go into the queue before the frame runs, so they come down in the same frame
    // and are cancelled together in the next.
    for (const int finger : {kIndexFinger, kMiddleFinger}) input.Push(PointerInput{phase, finger, point});
    Frame();
  }
}

void Playtest::Drag(std::string_view target, Vec2 offset) {
  RequireForeground();
  DragFrom(Screen::Locate(target), offset);
}

void Playtest::DragFrom(Vec2 point, Vec2 offset) {
  RequireForeground();
  input.Push(PointerInput{Phase::Down, kIndexFinger, point});
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Frame();
    // Each move is seen by the frame after it. An offset of 120 pixels goes 10, 20 and so on up to
    // 120, so the last move lands exactly on the offset.
    input.Push(PointerInput{Phase::Move, kIndexFinger, point + offset * (float(frame) / kDragFrames)});
  }
  // The first of these frames still takes in the last move; the finger is still for the others.
  Frames(kRestFrames);
  input.Push(PointerInput{Phase::Up, kIndexFinger, point + offset});
  Frame();
}

void Playtest::ScrollTo(std::string_view name) {
  constexpr double kSpringSeconds = 1;
  RequireForeground();
  for (const Ref<SceneObject>& object : VisibleObjects()) {
    ScrollView* list = object->Get<ScrollView>();
    Widget* item = list ? WidgetBelow(*object, name) : nullptr;
    if (!item) continue;
    const Vec2 middle = list->ScreenRect().Centre();
    // The content follows the finger: with the list's middle at y 900 and the item at 1500, the
    // finger moves by -600, which is up.
    DragFrom(middle, {0, middle.y - item->ScreenRect().Centre().y});
    // Gives a list that was pulled past its end the time to spring back.
    return Wait(kSpringSeconds);
  }
  Fatal("no list on the screen holds \"{}\"", name);
}

void Playtest::HoldStick(Vec2 direction) {
  RequireForeground();
  // Puts the thumb down only if none is on the stick or the game has let go of it; otherwise the
  // call just moves the thumb.
  if (!heldStick_ || !heldStick_->IsHeld()) {
    ReleaseStick();
    const Ref<FloatingStick> stick = CurrentScene().Find<FloatingStick>();
    if (!stick) Fatal("there is no stick");
    stickOrigin_ = stick->Base().ScreenRect().Centre();
    heldStick_ = stick;
    input.Push(PointerInput{Phase::Down, kThumb, stickOrigin_});
  }
  // Directions point y up but pixels y down, hence the minus. With a reach of 100 and a design
  // scale of 2, (0, 1) leans to (0, -200) from the origin.
  const Vec2 lean = Vec2(direction.x, -direction.y) * heldStick_->reach * DesignScale();
  input.Push(PointerInput{Phase::Move, kThumb, stickOrigin_ + lean});
}

void Playtest::ReleaseStick() {
  // Pushed even when no thumb is down, so callers need not check first. It runs no frame: the game
  // sees the Cancel in the next one.
  input.Push(PointerInput{Phase::Cancel, kThumb, stickOrigin_});
  heldStick_ = nullptr;
}

void Playtest::Type(std::string_view text) {
  RequireForeground();
  input.Push(TextInput{std::string(text)});
  for (const bool down : {true, false}) input.Push(KeyInput{Key::Enter, down});
  Frame();
}

void Playtest::Expect(std::string_view text) const {
  if (!Screen::Shows(text)) Fatal("no visible label contains \"{}\"", text);
}

void Playtest::ExpectNo(std::string_view text) const {
  // A stopped game shows no texts, so without this the check would pass on it. Expect needs no
  // such line, as it fails there by itself.
  RequireRunning();
  if (Screen::Shows(text)) Fatal("a visible label contains \"{}\"", text);
}

void Playtest::Shot(const std::filesystem::path& file) {
  RequireRunning();
  // A picture on request is no frame that the game gave the display to show.
  const std::function<void()> afterPaint = std::exchange(display.afterPaint, nullptr);
  GetGraphics().Paint();
  display.afterPaint = afterPaint;
  // A bare name such as "shot.png" has no parent path, and so no folder to make.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  display.SavePng(file);
}

// Works on a stopped game too, with an empty list of texts. The count is capped at the size of the
// log because `last` must not ask for more than there is: 5 lines give all 5.
std::string Playtest::Circumstances() const {
  constexpr std::size_t kLogTailLines = 20;
  return fmt::format(
      "  on screen: [{:?}]\n  end of the log:\n    {}", fmt::join(Screen::Texts(), ","),
      fmt::join(std::span(log.lines).last(std::min(kLogTailLines, log.lines.size())), "\n    "));
}

void Playtest::RequireForeground() const {
  RequireRunning();
  if (App().IsInBackground()) Fatal("the game is in the background");
}

}  // namespace quarnix
