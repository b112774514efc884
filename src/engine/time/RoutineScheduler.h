#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace quarnix {

class Component;

/// Resumes the routines whose wait is over, in the order in which they were started.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}

  /// Runs the routine to its first wait. It ends with its owner, or when its host's object is deactivated.
  RoutineHandle Start(Component& host, Owner owner, Routine routine);
  void Stop(RoutineHandle handle);
  bool IsRunning(RoutineHandle handle);

  void ResumeDue();
  void ResumeEndOfFrame();
  /// Frees the routines that have ended. Never called from inside one.
  void Sweep();

 private:
  struct Entry {
    std::uint64_t id;
    Routine routine;
    Ref<Component> host;
    std::uint32_t hostEpoch;
    Owner owner;
    Wait::Kind waiting = Wait::Kind::NextFrame;
    double wakeTime = 0;
    std::int64_t suspendedInFrame = 0;
    bool ended = false;
  };

  static bool IsAlive(const Entry& entry);
  bool IsDue(const Entry& entry) const;
  Entry* Find(RoutineHandle handle);
  void Resume(size_t index);

  const Time& time_;
  std::vector<Entry> entries_;  // Ascending ids.
  std::uint64_t lastId_ = 0;
};

}  // namespace quarnix
