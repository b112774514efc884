#pragma once

// The record of the sweep: what the uninterrupted play held, frame by frame, the moments at which it is
// killed, and how each kill came back.

#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "playtest/sweep/ReadBack.h"

namespace quarnix::sweep {

/// A stored reward that no frame of the uninterrupted play is found to have stored.
inline constexpr int kNeverStored = std::numeric_limits<int>::max();

/// A reward as a panel showed it.
struct Shown {
  int frame = 0;
  std::string kind;
  long long amount = 0;
  /// The frame at which the uninterrupted play stored it.
  int storedAt = 0;
};

struct Moment {
  int frame = 0;
  double second = 0;
  std::string why, step;
  /// Goes to the background before it is killed.
  bool viaBackground = false;
  /// Dies in the middle of its frame, after one of the frame's writes and before the next.
  bool betweenWrites = false;
};

/// What the game came back with after a kill.
struct Return {
  Moment moment;
  /// Not a kill but a look at the uninterrupted play, which only tells of faults.
  bool isKill = true;
  /// The save file once the game is home again, if it got there.
  std::optional<json> save;
  /// What the launch showed as won on its way home, such as a level's reward that was not yet announced.
  Holdings shownOnReturn;
  /// The files once the game is home again, beside the save.
  std::optional<Files> files;
  /// For a kill between two writes: the files as the frame found them, and as the uninterrupted play left
  /// them at the frame's end.
  std::optional<Files> before, after;
  /// For a kill after a trip to the background: the files as the trip left them.
  std::optional<Files> trip;
  /// For a look after a launch that started a new save: the preferences that it left.
  std::optional<json> startedOverWith;
  std::vector<json> faults;
};

/// What the uninterrupted play held, frame by frame, and how each kill came back.
struct Record {
  std::vector<Holdings> memory, disk;
  /// What a step put into the save before the launch that begins with this frame, from which its rises count.
  std::map<int, Holdings> patched;
  std::vector<Shown> shown;
  std::map<std::string, std::pair<double, double>> ranges;
  /// Every flag and text that the save held, by pointer, as JSON.
  std::map<std::string, std::set<std::string>> values;
  /// The keys of the counts and marks that a save held for the preferences.
  std::set<std::string> savedKeys;
  std::vector<Return> returns;
};

/// Widens the ranges, flags and texts that the uninterrupted play held by what the save holds now.
void Widen(Record& record, const json& save);
/// The same for the save, and the counts in the preferences and the ad counters widen ranges of their own.
void Widen(Record& record, const Files& files);

/// Pairs each reward shown with the frame of the uninterrupted play that stored it: the latest rise of its
/// kind a little before it was shown, else the first one after.
void FindWhenStored(Record& record);

}  // namespace quarnix::sweep
