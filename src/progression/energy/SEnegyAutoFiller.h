#pragma once

#include "core/RealtimeCountdown.h"
#include "ui/home/TopBar.h"

namespace quarnix {

/// Gives back a point of energy every ten minutes of the wall clock while the tank is not full, and pays
/// every period that ended while the player was away from the home screen or the clock jumped ahead.
class SEnegyAutoFiller : public BehaviourCore {
 public:
  /// The time to the next point. May be left out.
  Ref<Label> countdownText;

  /// When the tank is full if a period begins at `start`.
  LocalTime EstimateFullyFilledTime(LocalTime start) const;
  bool IsFilling() const { return countdown_.IsCounting(); }
  void Stop();

 private:
  void OnCreated() override;
  void OnFirstFrame() override { CatchUpOnce(); }

  /// Of the current period, to the second. Older versions stored it as a float, which still reads.
  static LocalTime StartTime();
  static void SetStartTime(LocalTime start);

  void CatchUpOnce();
  void CatchUp();
  void CheckEnegySufficiency();
  void StartCountdown();
  void OnEverySecondCount(RealtimeCountdown::Span remaining);
  void OnCountdownEnd();
  void UpdateNotificationContent(LocalTime start) const;

  RealtimeCountdown countdown_;
  bool hasCaughtUp_ = false;
};

/// The top bar's energy counter, which also shows the size of the tank.
class SEnegyCollectibleField : public SCollectibleField {
 public:
  Ref<SEnegyAutoFiller> enegyAutoFiller;

  void StartCountUpAnimation(int from, int to) override;

 private:
  void OnTextChange(int value) override;
};

}  // namespace quarnix
