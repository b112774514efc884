/*
 * Folds what an uninterrupted play held into a record of ranges, flags, texts and keys, then pairs
 * the rewards shown with the frames that stored them. Both `Widen` overloads only add to what is
 * there, so the order in which saves are passed in does not matter. `FindWhenStored` looks at
 * neither ranges nor values: it compares each frame's holdings with those before it, so `memory`,
 * `patched` and `shown` have to be filled before it runs.
 */
#include "playtest/sweep/Record.h"

#include <algorithm>

namespace quarnix::sweep {
namespace {

/// How far back a reward that is shown may have been stored before it.
constexpr int kShownAfterStoredFrames = 600;

}  // namespace

void Widen(Record& record, const json& save) {
  std::map<std::string, json> leaves;
  FlattenLeaves(save, "", leaves);
  for (const auto& [pointer, leaf] : leaves) {
    if (!IsCount(pointer)) continue;
    if (leaf.is_boolean() || leaf.is_string()) record.values[pointer].insert(leaf.dump());
    // Stands before the test for a number, so that the key of a flag or text is noted too.
    if (pointer.starts_with(kPreferenceList)) {
      if (const std::string_view key = SavedPreferenceKey(pointer); !key.empty())
        record.savedKeys.emplace(key);
    }
    if (!leaf.is_number()) continue;
    const double value = leaf.get<double>();
    // A new range starts with both ends at the value: 5 gives 5 to 5, and a later 3 makes it 3 to
    // 5.
    auto [range, isNew] = record.ranges.try_emplace(pointer, value, value);
    range->second = {std::min(range->second.first, value), std::max(range->second.second, value)};
  }
}

void Widen(Record& record, const Files& files) {
  Widen(record, files.save);
  for (const auto& [leaf, value] : files.Leaves()) {
    // The save has already widened the record under its bare pointers, so its values under the
    // file's name are passed over.
    if (leaf.starts_with("save") || !value.is_number() || !IsMark(leaf)) continue;
    const double number = value.get<double>();
    auto [range, isNew] = record.ranges.try_emplace(leaf, number, number);
    range->second = {std::min(range->second.first, number), std::max(range->second.second, number)};
  }
}

void FindWhenStored(Record& record) {
  std::map<std::pair<int, std::string>, long long> rises;
  for (int frame = 1; frame < std::ssize(record.memory); ++frame) {
    const auto patched = record.patched.find(frame);
    // A patched frame is compared with what the step put in, or the step's own gift would count as
    // a rise.
    const Holdings& was = patched == record.patched.end() ? record.memory[frame - 1] : patched->second;
    for (const auto& [kind, amount] : record.memory[frame]) {
      const auto before = was.find(kind);
      const long long rise = amount - (before == was.end() ? 0 : before->second);
      if (rise > 0) rises[{frame, kind}] = rise;
    }
  }
  const int end = int(record.memory.size());
  for (Shown& shown : record.shown) {
    shown.storedAt = kNeverStored;
    const auto take = [&](int frame) {
      const auto rise = rises.find({frame, shown.kind});
      if (rise == rises.end() || rise->second < shown.amount) return false;
      // A rise is used up by the rewards it pays for: one of 50 covers 30 and then 20, and leaves
      // nothing for a third.
      rise->second -= shown.amount;
      shown.storedAt = frame;
      return true;
    };
    bool found = false;
    // Walks back from the frame of the panel, so the latest rise that is large enough wins. It
    // stops at frame 1, as frame 0 has none before it to rise from.
    for (int frame = shown.frame; frame >= std::max(1, shown.frame - kShownAfterStoredFrames) && !found;
         --frame)
      found = take(frame);
    for (int frame = shown.frame + 1; frame < end && !found; ++frame) found = take(frame);
  }
}

}  // namespace quarnix::sweep
