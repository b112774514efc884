#pragma once

#include <limits>

#include "data/json/Fields.h"
#include "data/reward/Collectible.h"

namespace quarnix {

/// Ranges of the save's numbers that no table may raise: the remote tables, which may grant more than the
/// shipped ones, come after the save has been read.

/// A count of plays, ads, claims or kills: far beyond any play, with room to count on and to multiply.
inline constexpr int kMostCount = 1'000'000;
inline constexpr Range kCounts{0, kMostCount};
inline constexpr Range kCountsFromOne{1, kMostCount};
/// Counts one more, but no further than the top of the range of a count, where a count that a damaged save
/// was held to stays. The count that it holds.
inline int CountOn(int& count) {
  if (count < kMostCount) ++count;
  return count;
}
/// A place in a list that counts on, of which -1 stands for none.
inline constexpr Range kPlacesOrNone{-1, kMostCount};

/// A day of the year, or a day before the first, which stands for long ago.
inline constexpr Range kDays{-1000, 1000};

/// A real number that cannot fall below 0.
inline constexpr Range kNonNegative{0, std::numeric_limits<float>::max()};

/// The highest account level, whatever the level table: the most that the level's badge shows.
inline constexpr int kHighestAccountLevel = 9'999;
inline constexpr Range kAccountLevels{1, kHighestAccountLevel};

/// The highest chapter, whose milestone ids still fit an int. A chapter past the end of its table plays as
/// the table's last.
inline constexpr int kHighestChapter = 10'000;
inline constexpr Range kChapters{1, kHighestChapter};
/// A run's chapter, of which 0 stands for none yet.
inline constexpr Range kRunChapters{0, kHighestChapter};
/// A milestone id of the chapters' chests, the chapter times 100000 plus the minutes.
inline constexpr Range kMilestones{0, kHighestChapter * 100'000 + 99'999};

/// The longest chapter, in seconds: a day, far past any that is played. A run resumes at the end of its own
/// chapter at the latest.
inline constexpr int kLongestChapter = 24 * 60 * 60;
inline constexpr Range kRunSeconds{0, kLongestChapter};
/// Aliens per spawn: more than the arena holds at once.
inline constexpr int kMostAliensPerSpawn = 1'000;
inline constexpr Range kAliensPerSpawn{0, kMostAliensPerSpawn};

}  // namespace quarnix
