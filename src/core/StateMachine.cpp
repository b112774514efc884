/*
 * Switches between the children of one object and tells listeners about each step. The name and
 * index overloads and `Move` pick a child and hand it to `ChangeState(SceneObject&)`, which checks
 * it and then runs `Exit` and `Enter`. All of them share `currentState_`, which the first and last
 * tests read, so the moment at which it is set or cleared matters.
 */
#include "core/StateMachine.h"

#include "engine/Log.h"

namespace quarnix {

SceneObject* StateMachine::ChangeState(SceneObject& state) {
  if (!allowReentry && currentState_ == &state) {
    if (verbose)
      Log(R"(State change ignored. State machine "{}" already in "{}" state.)", Object().Name(),
          state.Name());
    return nullptr;
  }
  if (state.Parent() != &Object()) {
    if (verbose)
      Log(R"(State "{}" is not a child of "{}" StateMachine state change canceled.)", state.Name(),
          Object().Name());
    return nullptr;
  }
  // The old state is announced as left and switched off before the new one is entered. Without a
  // current state `Exit` does nothing.
  Exit();
  Enter(state);
  // A listener may have changed the state again during `Enter`, so this need not be `state`.
  return CurrentState();
}

SceneObject* StateMachine::ChangeState(std::string_view name) {
  if (SceneObject* state = Object().FindChild(name)) return ChangeState(*state);
  if (verbose) {
    Log(R"("{}" does not contain a state by the name of "{}")"
        " please verify the name of the state you are trying to reach.",
        Object().Name(), name);
  }
  return nullptr;
}

SceneObject* StateMachine::ChangeState(int childIndex) {
  if (childIndex >= 0 && childIndex < Object().ChildCount()) return ChangeState(Object().Child(childIndex));
  if (verbose) {
    Log(R"(Index is greater than the amount of states in the StateMachine "{}")"
        " please verify the index you are trying to change to.",
        Object().Name());
  }
  return nullptr;
}

SceneObject* StateMachine::Move(int step, bool exitAtEnd) {
  // Without a current state both directions start at the first child.
  if (!currentState_) return ChangeState(0);
  const bool atEnd = step > 0 ? AtLast() : AtFirst();
  // With three children, a step of +1 from index 1 enters index 2; from there the next step stays,
  // or leaves no state if `exitAtEnd` is set.
  if (!atEnd) return ChangeState(currentState_->SiblingIndex() + step);
  if (exitAtEnd) Exit();
  return CurrentState();
}

void StateMachine::Enter(SceneObject& state) {
  // Set before the events, because `AtFirst` and `AtLast` must judge the new state. An only child
  // raises both events.
  currentState_ = state;
  if (AtFirst()) OnFirstStateEntered();
  if (AtLast()) OnLastStateEntered();
  if (verbose) Log("(+) {} ENTERED state: {}", Object().Name(), state.Name());
  OnStateEntered(state);
  // A listener may already have moved on.
  if (currentState_ == &state) state.SetActive(true);
}

void StateMachine::Exit() {
  SceneObject* state = CurrentState();
  if (!state) return;
  if (verbose) Log("(-) {} EXITED state: {}", Object().Name(), state->Name());
  if (AtFirst()) OnFirstStateExited();
  if (AtLast()) OnLastStateExited();
  OnStateExited(*state);
  state->SetActive(false);
  // Cleared last, since the tests above and listeners still need the state that is being left.
  currentState_ = nullptr;
}

void StateMachine::Initialize() {
  // A machine may be given a state before it first wakes.
  for (SceneObject* state : Object().Children()) state->SetActive(currentState_ == state);
}

void StateMachine::StartMachine() {
  if (defaultState) ChangeState(*defaultState);
}

void StateMachine::OnDisabled() {
  // Entering a state now would activate a child of an object that is going away.
  if (Object().IsBeingDestroyed()) return;
  if (returnToDefaultOnDisable && defaultState && currentState_ != defaultState) ChangeState(*defaultState);
}

StateMachine& State::GetStateMachine() const {
  StateMachine* machine = Object().Parent() ? Object().Parent()->Get<StateMachine>() : nullptr;
  if (!machine) Fatal("States must be the child of a StateMachine to operate.");
  return *machine;
}

}  // namespace quarnix
