#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/RigPlayer.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace quarnix {

template <class T>
class Roster;

struct StateOptions {
  /// The clip of the animator's figure that the state shows, if any.
  std::string clip;
  /// The clip is stretched to this. Zero takes the clip's own length.
  float seconds = 0;
  /// Without a choice, as the clip does.
  std::optional<bool> loop;
  /// The state that follows its end. Without one it holds its last moment.
  std::string next;
  /// Seconds over which the figure's earlier pose fades into the clip.
  float blend = 0.1f;
};

/// One state of an animator, with what happens and changes while it runs.
class AnimatorState {
 public:
  AnimatorState(std::string name, StateOptions options)
      : name_(std::move(name)), options_(std::move(options)) {}

  /// Calls back when the state has run this many seconds, on every pass. A time past the end means the end.
  AnimatorState& At(float seconds, Callback<> callback);
  /// Hands `set` the curve's value at the share of the state that has passed.
  AnimatorState& Key(Curve curve, Callback<float> set);

 private:
  friend class Animator;

  struct TimedEvent {
    float seconds;
    Callback<> callback;
  };
  struct KeyedValue {
    Curve curve;
    Callback<float> set;
  };

  std::string name_;
  StateOptions options_;
  std::vector<TimedEvent> events_;
  std::vector<KeyedValue> keyed_;
};

/// `{.from = "Idle", .to = "Run", .when = "IsRunning"}`
struct Transition {
  /// Empty for any state. Only a trigger leads from a state to itself.
  std::string from;
  std::string to;
  /// A parameter is on while it is true, triggered or greater than `above`.
  std::string when;
  bool is = true;
  float above = 0;
};

/// A state machine over time. Whenever it is enabled it starts in its first state, unless another was played
/// while it was off; disabling it resets the parameters.
class Animator : public Component {
 public:
  /// The figure that the states' clips are played on.
  Ref<RigPlayer> rig;
  TimeBase time = TimeBase::Game;
  float speed = 1;

  AnimatorState& AddState(std::string name, StateOptions options = {});
  /// The first that applies is taken, at most one a frame.
  void AddTransition(const Transition& transition);

  /// Shows the state at once, from a share of its length. An unknown state is a fatal error.
  void Play(std::string_view state, float fraction = 0);
  /// Empty before the first state.
  std::string_view StateName() const { return state_ ? state_->name_ : std::string_view(); }

  void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
  void SetFloat(std::string_view parameter, float value);
  /// On for the animator's next step only.
  void SetTrigger(std::string_view parameter);

 private:
  friend class Graphics;
  friend class Roster<Animator>;

  struct Parameter {
    std::string name;
    float value = 0;
    bool triggered = false;
  };

  void OnEnabled() override;
  void OnDisabled() override;

  void Advance(float seconds);
  void TakeTransition();
  /// False if a callback has left the state.
  bool RaiseDueEvents();
  void Show() const;
  Parameter& ParameterNamed(std::string_view name);

  const AnimatorState* state_ = nullptr;
  float elapsed_ = 0, length_ = 0;
  bool loops_ = false, ended_ = false, showsClip_ = false, transitionsDue_ = false;
  std::size_t nextEvent_ = 0;
  /// Counts entries and exits, so that a step can tell when a callback has overtaken it.
  std::uint32_t visit_ = 0;
  std::size_t placeInRoster_ = 0;
  std::vector<std::unique_ptr<AnimatorState>> states_;
  std::vector<Transition> transitions_;
  std::vector<Parameter> parameters_;
};

}  // namespace quarnix
