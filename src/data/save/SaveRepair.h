#pragma once

namespace quarnix {

struct GameData;
struct Tables;

/// What the tables let a save hold.
struct SaveBounds {
  static SaveBounds Of(const Tables& tables);

  /// The highest account level: the table's last, and those that the largest balance of experience would
  /// buy past it at the last price.
  int mostUserLevel = 1;
  /// One past the day's challenge: a win of the challenge once every chapter is won unlocks the next, as a
  /// win of the latest chapter does. A chapter past the end of its table plays as the table's last.
  int mostChapter = 1;
  /// The most aliens that a spawn of any chapter brings.
  int mostAliensPerSpawn = 1;
  /// The length in seconds of the longest chapter.
  int mostRunSeconds = 0;
  int talentSlots = 0;
};

/// Makes a save that was read from a file safe to play: no list is too short, no number that the game uses
/// as an index is out of range, and every balance, count, level, chapter and second lies within its bounds.
/// What does not fit is mended or left out, with a line in the log.
void RepairSave(GameData& data, const SaveBounds& bounds);

}  // namespace quarnix
