#pragma once

#include <algorithm>
#include <cstdint>

namespace quarnix {

/// Game time follows the time scale and stands while the game is paused; real time does not.
enum class TimeBase : std::uint8_t { Game, Real };

/// The two clocks of the frame loop. Both stand while the application is in the background.
class Time {
 public:
  static constexpr float kLongestFrame = 0.1f;
  /// Sixty frames of a sixtieth must make a second, whichever way the sum was rounded.
  static constexpr double kTolerance = 1e-5;

  void BeginFrame(double realSeconds) {
    realDelta_ = std::clamp(realSeconds, 0.0, double(kLongestFrame));
    gameDelta_ = holds_ > 0 ? 0 : realDelta_ * scale_;
    real_ += realDelta_;
    game_ += gameDelta_;
    ++frame_;
  }

  /// Seconds since launch.
  double Now(TimeBase base = TimeBase::Game) const { return base == TimeBase::Game ? game_ : real_; }
  /// The length of this frame in seconds.
  float Delta(TimeBase base = TimeBase::Game) const {
    return float(base == TimeBase::Game ? gameDelta_ : realDelta_);
  }
  std::int64_t Frame() const { return frame_; }

  float Scale() const { return scale_; }
  /// Takes effect from the next frame, but for a scale of 0 set before the frame's physics has stepped
  /// through it: time stands from the step at which it was set (`EndGameFrame`).
  void SetScale(float scale) { scale_ = std::max(scale, 0.0f); }
  /// Whether game time stands from the next frame on.
  bool Stands() const { return holds_ > 0 || scale_ == 0; }
  /// Cuts this frame's game time to its first `seconds`.
  void EndGameFrame(double seconds) {
    game_ -= gameDelta_ - std::min(seconds, gameDelta_);
    gameDelta_ = std::min(seconds, gameDelta_);
  }

 private:
  friend class GameTimeHold;

  double game_ = 0, real_ = 0, gameDelta_ = 0, realDelta_ = 0;
  std::int64_t frame_ = 0;
  float scale_ = 1;
  int holds_ = 0;
};

/// The clocks of the running application.
Time& GetTime();
inline float DeltaTime(TimeBase base = TimeBase::Game) { return GetTime().Delta(base); }

/// Stops game time for as long as it lives, whatever the scale is set to meanwhile.
class GameTimeHold {
 public:
  GameTimeHold() { ++time_.holds_; }
  ~GameTimeHold() { --time_.holds_; }
  GameTimeHold(const GameTimeHold&) = delete;
  GameTimeHold& operator=(const GameTimeHold&) = delete;

 private:
  Time& time_ = GetTime();
};

}  // namespace quarnix
