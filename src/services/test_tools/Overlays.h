#pragma once

#include "core/BehaviourCore.h"

namespace quarnix {

class Label;
class SNewBoss;

/// Shows the game's frames a second, which are none while it is paused.
class SC_FPSCounter : public Component {
 public:
  Ref<Label> fpsDisplay;
  /// In real seconds.
  float UpdateInterval = 0.3f;

 private:
  void OnFirstFrame() override { timeLeft_ = UpdateInterval; }
  void OnFrame() override;

  float framesAccumulated_ = 0, framesDrawnInTheInterval_ = 0, timeLeft_ = 0;
};

/// Shows a test device the damage of the first kinds of alien, and of the live boss.
class SAlienPropertiesLogger : public BehaviourCore {
 public:
  Ref<Label> logText, bossLogText;

 private:
  void OnCreated() override;
  void UpdateBossLogText(SNewBoss& boss);
  void DisableBossLogText();
};

/// Shows a test device the hero's numbers.
class SPlayerPropertiesLogger : public BehaviourCore {
 public:
  Ref<Label> logText;
  /// In game seconds.
  float refreshInterval = 0.25f;

 private:
  void OnCreated() override;
  void OnFrame() override;

  double nextRefresh_ = 0;
};

/// Shows a test device the number of live aliens. On any other it switches off its parent, with all the
/// overlays under it.
class SZombieCounter : public BehaviourCore {
 public:
  Ref<Label> countText;

 private:
  void OnCreated() override;
  void UpdateCount();
};

}  // namespace quarnix
