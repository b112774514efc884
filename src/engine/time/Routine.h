#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace quarnix {

/// What a routine yields.
struct Wait {
  enum class Kind : std::uint8_t { NextFrame, GameSeconds, RealSeconds, EndOfFrame };
  Kind kind = Kind::NextFrame;
  float seconds = 0;
};

constexpr Wait NextFrame() { return {}; }
constexpr Wait GameSeconds(float seconds) { return {Wait::Kind::GameSeconds, seconds}; }
constexpr Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
/// After this frame has been drawn.
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// Timed work, written as a member function with by-value parameters that `co_yield`s waits.
/// It does nothing until it is handed to StartCoroutine.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Wait next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class RoutineScheduler;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// Names a started routine. It is safe to keep, and to stop, after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  /// A routine that is stopped from inside its own step finishes that step.
  void Stop() const;

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}

  std::uint64_t id_ = 0;
};

}  // namespace quarnix
