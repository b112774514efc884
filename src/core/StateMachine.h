#pragma once

#include <string_view>

#include "core/BehaviourCore.h"

namespace quarnix {

/// A machine whose states are the children of its object. Only the current one is active, so a state's
/// components enter in their enabling step and leave in their disabling step. Each change returns the state
/// that is current afterwards, or none when it is refused.
class StateMachine : public Component {
 public:
  Ref<SceneObject> defaultState;
  bool verbose = false;
  bool allowReentry = false;
  bool returnToDefaultOnDisable = true;

  Event<SceneObject&> OnStateEntered, OnStateExited;
  Event<> OnFirstStateEntered, OnFirstStateExited, OnLastStateEntered, OnLastStateExited;

  SceneObject* ChangeState(SceneObject& state);
  SceneObject* ChangeState(std::string_view name);
  SceneObject* ChangeState(int childIndex);
  SceneObject* Next(bool exitIfLast = false) { return Move(+1, exitIfLast); }
  SceneObject* Previous(bool exitIfFirst = false) { return Move(-1, exitIfFirst); }
  void Exit();

  SceneObject* CurrentState() const { return currentState_.Get(); }
  bool AtFirst() const { return currentState_ && currentState_->SiblingIndex() == 0; }
  bool AtLast() const { return currentState_ && currentState_->SiblingIndex() == Object().ChildCount() - 1; }

 private:
  void OnCreated() override { Initialize(); }
  void OnFirstFrame() override { StartMachine(); }
  void OnDisabled() override;

  void Initialize();
  void StartMachine();
  void Enter(SceneObject& state);
  SceneObject* Move(int step, bool exitAtEnd);

  Ref<SceneObject> currentState_;
};

/// A component of one state, which steers the machine on its parent object.
class State : public BehaviourCore {
 public:
  StateMachine& GetStateMachine() const;

  void ChangeState(SceneObject& state) { GetStateMachine().ChangeState(state); }
  void ChangeState(std::string_view name) { GetStateMachine().ChangeState(name); }
  void ChangeState(int childIndex) { GetStateMachine().ChangeState(childIndex); }
  void Next(bool exitIfLast = false) { GetStateMachine().Next(exitIfLast); }
  void Previous(bool exitIfFirst = false) { GetStateMachine().Previous(exitIfFirst); }
  void Exit() { GetStateMachine().Exit(); }

  bool IsFirst() const { return Object().SiblingIndex() == 0; }
  bool IsLast() const { return Object().SiblingIndex() == Object().Parent()->ChildCount() - 1; }
};

}  // namespace quarnix
