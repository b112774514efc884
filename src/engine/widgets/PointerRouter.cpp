#include "engine/widgets/PointerRouter.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetSystem.h"

namespace quarnix {
namespace {

/// In design pixels.
constexpr float kDragThreshold = 24;

/// Goes by index and asks each component in its turn, since a handler may add or switch off others.
template <class Handler, class Call>
void ForEachHandler(SceneObject* object, Call call) {
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && component.IsActiveAndEnabled()) call(*handler);
  }
}

template <class Handler, class Test>
bool AnyHandler(SceneObject& object, Test test) {
  bool any = false;
  ForEachHandler<Handler>(&object, [&](Handler& handler) { any = any || test(handler); });
  return any;
}

template <class Handler>
bool HasHandler(SceneObject& object) {
  return AnyHandler<Handler>(object, [](Handler&) { return true; });
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
  while (object && !HasHandler<Handler>(*object)) object = object->Parent();
  return object;
}

template <class Handler>
void Tell(const Ref<SceneObject>& object, void (Handler::*step)(const Pointer&), const Pointer& pointer) {
  ForEachHandler<Handler>(object.Get(), [&](Handler& handler) { (handler.*step)(pointer); });
}

}  // namespace

bool PointerRouter::HasPointerHandler(SceneObject& object) {
  return HasHandler<TapHandler>(object) || HasHandler<DragHandler>(object);
}

SceneObject* PointerRouter::TapTargetOf(SceneObject* hit) { return NearestWith<TapHandler>(hit); }

bool PointerRouter::IsTappable(SceneObject& object) {
  return AnyHandler<TapHandler>(object, [](TapHandler& handler) { return handler.IsTappable(); });
}

SceneObject* PointerRouter::ObjectAt(Vec2 pixel) const {
  const Widget* hit = widgets_.HitAt(pixel);
  return hit ? &hit->Object() : nullptr;
}

void PointerRouter::Handle(const PointerInput& input) {
  using Phase = PointerInput::Phase;
  const auto touch =
      std::ranges::find(touches_, input.finger, [](const Touch& t) { return t.pointer.finger; });
  if (touch != touches_.end()) {
    touch->pointer.position = input.position;
    if (input.phase == Phase::Move) return Move(*touch);
    Touch ended = std::move(*touch);
    touches_.erase(touch);
    End(std::move(ended), input.phase == Phase::Up);
  }
  if (input.phase == Phase::Down) Begin(input);
}

bool PointerRouter::IsPressing(const SceneObject& object) const {
  return std::ranges::any_of(touches_, [&object](const Touch& touch) {
    for (const SceneObject* within = touch.pressed.Get(); within; within = within->Parent()) {
      if (within == &object) return true;
    }
    return false;
  });
}

void PointerRouter::CancelAll() {
  for (Touch& touch : std::exchange(touches_, {})) End(std::move(touch), false);
}

void PointerRouter::Begin(const PointerInput& input) {
  Widget* pressed = widgets_.PressedAt(input.position, hasClicked_);
  SceneObject* hit = pressed ? &pressed->Object() : nullptr;
  SceneObject* target = TapTargetOf(hit);
  // What one finger holds is not there for a second.
  if (target && IsHeld(*target)) hit = target = nullptr;
  // After a click of this frame a finger that comes down was aimed at the screen before it, so it presses
  // nothing that clicks: not a popup that the click opened, nor the button again, whose popup waits its turn.
  // It still holds the stick or drags a list that the click has just covered, since it was aimed at them,
  // though a finger that comes down in a later frame lands on what covers them.
  if (hasClicked_ && target && IsTappable(*target)) target = nullptr;
  Touch& touch = touches_.emplace_back(Touch{{input.finger, input.position, input.position}, hit, target});
  Hover(touch, target);
  Select(NearestWith<SelectionHandler>(hit));
  Land(touch);
}

void PointerRouter::Land(Touch& touch) {
  for (SceneObject* object = touch.landedOn.Get(); object; object = object->Parent()) {
    ForEachHandler<DragHandler>(object, [](DragHandler& handler) { handler.OnTouched(); });
  }
  Tell(touch.pressed, &TapHandler::OnPointerDown, touch.pointer);
}

void PointerRouter::LandAgain(Touch& touch) {
  Widget* hit = widgets_.HitAt(touch.pointer.position);
  touch.landedOn = hit ? &hit->Object() : nullptr;
  touch.pointer.pressPosition = touch.pointer.position;
  SceneObject* target = TapTargetOf(touch.landedOn.Get());
  if (target && !IsTappable(*target) && !IsHeld(*target)) touch.pressed = target;
  Land(touch);
}

bool PointerRouter::IsHeld(const SceneObject& target) const {
  return std::ranges::any_of(touches_, [&target](const Touch& t) { return t.pressed == &target; });
}

void PointerRouter::Move(Touch& touch) {
  // A finger that rests on what has gone from under it since, such as a thumb on a popup that has closed
  // over the stick, comes down anew where it is. It was not aimed at a button, so it presses nothing that
  // clicks.
  if (touch.landedOn.WasGiven() && !touch.pressed && !touch.dragged &&
      !(touch.landedOn && widgets_.TakesTaps(Widget::Of(*touch.landedOn))))
    LandAgain(touch);
  if (!touch.dragged) OfferDrag(touch);
  if (touch.dragged) return Tell(touch.dragged, &DragHandler::OnDrag, touch.pointer);
  Hover(touch, TapTargetOf(ObjectAt(touch.pointer.position)));
}

void PointerRouter::OfferDrag(Touch& touch) {
  const Vec2 movement = touch.pointer.position - touch.pointer.pressPosition;
  const bool far = glm::length(movement) >= kDragThreshold * DesignScale();
  const auto takesIt = [&](DragHandler& handler) {
    return (far || !handler.WaitsForDragThreshold()) && handler.WantsDrag(movement);
  };
  SceneObject* taker = touch.landedOn.Get();
  while (taker && !AnyHandler<DragHandler>(*taker, takesIt)) taker = taker->Parent();
  if (!taker) return;

  touch.dragged = taker;
  if (touch.pressed != taker)
    Tell(std::exchange(touch.pressed, nullptr), &TapHandler::OnPointerUp, touch.pointer);
  Tell(touch.dragged, &DragHandler::OnBeginDrag, touch.pointer);
}

bool PointerRouter::IsStill(const Pointer& pointer) {
  return glm::length(pointer.position - pointer.pressPosition) < kDragThreshold * DesignScale();
}

void PointerRouter::End(Touch touch, bool lifted) {
  // A finger that stays where it came down taps what it pressed, even if that has moved from under it, as
  // a button of a popup that is opening does between a press and a release in different frames, unless a
  // popup has come over it since. One that has wandered taps only if it is lifted over what it pressed.
  const bool over = IsStill(touch.pointer) ? touch.landedOn && widgets_.TapsAt(Widget::Of(*touch.landedOn),
                                                                               touch.pointer.position)
                                           : touch.pressed == TapTargetOf(ObjectAt(touch.pointer.position));
  // Two fingers lifted within one frame make one click, since the first may change what the second lifts
  // from. A touch of what a click does nothing for, such as the stick, is none.
  const bool clicked = lifted && touch.pressed && !touch.dragged && over && !hasClicked_;
  Tell(touch.pressed, &TapHandler::OnPointerUp, touch.pointer);
  if (clicked) {
    hasClicked_ = IsTappable(*touch.pressed);
    if (hasClicked_) widgets_.KeepShownBeforeClick();
    Tell(touch.pressed, &TapHandler::OnPointerClick, touch.pointer);
  }
  Tell(touch.dragged, &DragHandler::OnEndDrag, touch.pointer);
  Hover(touch, nullptr);
}

void PointerRouter::Hover(Touch& touch, SceneObject* object) {
  if (touch.hovered == object) return;
  Tell(std::exchange(touch.hovered, object), &TapHandler::OnPointerExit, touch.pointer);
  Tell(touch.hovered, &TapHandler::OnPointerEnter, touch.pointer);
}

void PointerRouter::Select(SceneObject* object) {
  if (selected_ == object) return;
  const Ref<SceneObject> previous = std::exchange(selected_, object);
  ForEachHandler<SelectionHandler>(previous.Get(), [](SelectionHandler& handler) { handler.OnDeselect(); });
  ForEachHandler<SelectionHandler>(object, [](SelectionHandler& handler) { handler.OnSelect(); });
}

void PointerRouter::Type(std::string_view text) {
  ForEachHandler<SelectionHandler>(Selected(), [text](SelectionHandler& handler) { handler.OnTyped(text); });
}

void PointerRouter::Press(Key key) {
  ForEachHandler<SelectionHandler>(Selected(), [key](SelectionHandler& handler) { handler.OnKey(key); });
}

}  // namespace quarnix
