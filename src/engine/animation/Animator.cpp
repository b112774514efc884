/*
 * Runs a state machine in which transitions, callers and the end of a state all go through `Play`.
 * Each `Advance` takes a transition if one may be due, moves the time on, shows the pose and the
 * curves, raises the events passed, and at the end loops, holds or goes on to the next state. A
 * callback may change the state in mid-step, so the step compares `visit_` before it goes on.
 */
#include "engine/animation/Animator.h"

#include "engine/Log.h"
#include "engine/graphics/Graphics.h"

namespace quarnix {

AnimatorState& AnimatorState::At(float seconds, Callback<> callback) {
  // Keeps the events sorted by time, and those of equal time in the order they were added.
  // `nextEvent_` relies on this.
  events_.insert(std::ranges::upper_bound(events_, seconds, {}, &TimedEvent::seconds),
                 {seconds, std::move(callback)});
  return *this;
}

AnimatorState& AnimatorState::Key(Curve curve, Callback<float> set) {
  keyed_.push_back({std::move(curve), std::move(set)});
  return *this;
}

AnimatorState& Animator::AddState(std::string name, StateOptions options) {
  return *states_.emplace_back(std::make_unique<AnimatorState>(std::move(name), std::move(options)));
}

void Animator::AddTransition(const Transition& transition) {
  transitions_.push_back(transition);
  // Creates the parameter if it is new, so that `TakeTransition` finds every one it looks up.
  ParameterNamed(transition.when);
  transitionsDue_ = true;
}

void Animator::Play(std::string_view state, float fraction) {
  const auto found = std::ranges::find(states_, state, &AnimatorState::name_);
  if (found == states_.end()) Fatal("The animator of \"{}\" has no state \"{}\"", Object().Name(), state);
  const bool blends = state_ != nullptr;
  state_ = found->get();
  ++visit_;

  const StateOptions& options = state_->options_;
  showsClip_ = !options.clip.empty() && rig && rig->GetRig();
  const Clip* clip = showsClip_ ? rig->GetRig().Data()->ClipNamed(options.clip).source : nullptr;
  length_ = options.seconds > 0 || !clip ? options.seconds : clip->seconds;
  // A state without length never loops, which also keeps the `fmod` in `Advance` from dividing by
  // zero.
  loops_ = length_ > 0 && options.next.empty() && options.loop.value_or(clip && clip->loop);
  elapsed_ = Clamp01(fraction) * length_;
  ended_ = false;
  transitionsDue_ = true;
  const auto& events = state_->events_;
  // Events before the starting point are skipped, but one exactly on it is still due: starting at
  // 0.5 of 2 seconds passes over an event at 0.5 and raises one at 1.
  nextEvent_ = std::size_t(
      std::ranges::lower_bound(events, elapsed_, {}, &AnimatorState::TimedEvent::seconds) - events.begin());

  // The speed is 0 because `Show` seeks the clip itself. A first state has no earlier pose to
  // blend from.
  if (showsClip_) rig->Play(options.clip, {.speed = 0, .blend = blends ? options.blend : 0});
  Show();
}

void Animator::SetFloat(std::string_view parameter, float value) {
  transitionsDue_ |= std::exchange(ParameterNamed(parameter).value, value) != value;
}

void Animator::SetTrigger(std::string_view parameter) {
  ParameterNamed(parameter).triggered = true;
  transitionsDue_ = true;
}

Animator::Parameter& Animator::ParameterNamed(std::string_view name) {
  const auto found = std::ranges::find(parameters_, name, &Parameter::name);
  return found != parameters_.end() ? *found : parameters_.emplace_back(Parameter{std::string(name)});
}

void Animator::OnEnabled() {
  GetGraphics().Animators().Join(*this);
  if (!state_ && !states_.empty()) Play(states_.front()->name_);
}

void Animator::OnDisabled() {
  GetGraphics().Animators().Leave(*this);
  state_ = nullptr;
  ++visit_;
  for (Parameter& parameter : parameters_) {
    parameter.value = 0;
    parameter.triggered = false;
  }
}

void Animator::Advance(float seconds) {
  if (!state_ && !states_.empty()) Play(states_.front()->name_);
  // The flag is cleared before the call, since `Play` sets it again to have the new state's
  // transitions checked in the next step.
  if (state_ && std::exchange(transitionsDue_, false)) TakeTransition();
  if (!state_ || ended_ || speed == 0) return;

  elapsed_ += seconds * speed;
  Show();
  if (!RaiseDueEvents() || elapsed_ + Time::kTolerance < length_) return;

  if (loops_) {
    // The time may fall short of the end by the tolerance, and `max` makes that a clean 0. An
    // overshoot carries over: 5 seconds in a state of 2 resume at 1, with the passes between
    // skipped.
    elapsed_ = std::fmod(std::max(elapsed_, length_), length_);
    nextEvent_ = 0;
    Show();
  } else if (state_->options_.next.empty()) {
    ended_ = true;
  } else {
    Play(state_->options_.next);
  }
}

void Animator::TakeTransition() {
  const auto taken = std::ranges::find_if(transitions_, [this](const Transition& transition) {
    if (!transition.from.empty() && transition.from != state_->name_) return false;
    const Parameter& parameter = ParameterNamed(transition.when);
    // A trigger is judged before the check for the same state, so it can restart the current one.
    if (parameter.triggered) return transition.is;
    return transition.to != state_->name_ && (parameter.value > transition.above) == transition.is;
  });
  // Triggers lapse even when nothing was taken. Clearing them before `Play` spares those that its
  // curve callbacks set.
  for (Parameter& parameter : parameters_) parameter.triggered = false;
  if (taken != transitions_.end()) Play(taken->to);
}

bool Animator::RaiseDueEvents() {
  const std::uint32_t visit = visit_;
  while (state_ && visit_ == visit && nextEvent_ < state_->events_.size()) {
    const AnimatorState::TimedEvent& event = state_->events_[nextEvent_];
    // An event at 3 seconds in a state of 2 is raised at 2.
    if (elapsed_ + Time::kTolerance < std::min(event.seconds, length_)) break;
    // Moved on before the callback, which may call `Play` and set the index anew.
    ++nextEvent_;
    event.callback();
  }
  return state_ && visit_ == visit;
}

void Animator::Show() const {
  const float fraction = length_ > 0 ? Clamp01(elapsed_ / length_) : 1;
  if (showsClip_ && rig) rig->Seek(fraction);
  for (const AnimatorState::KeyedValue& keyed : state_->keyed_) keyed.set(keyed.curve(fraction));
}

}  // namespace quarnix
