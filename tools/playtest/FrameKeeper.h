#pragma once

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "engine/math/Math.h"
#include "engine/ports/Bitmap.h"

namespace quarnix {

class Playtest;

/// Where a frame as the display showed it differs from the same frame drawn whole: in windows of a few
/// pixels whose average colours differ by more than a little. A picture shown for a while at another
/// resolution keeps each window's average, and a picture or a letter that is missing does not.
struct FrameDifference {
  /// The blocks at the middle of the windows that differ.
  int blocks = 0;
  /// Around them, in pixels.
  Rect box;
};

FrameDifference CompareFrames(const Bitmap& shown, const Bitmap& whole);

/// Keeps a picture of every frame that the display of a game at slow frames is given to show, and checks it
/// against the same frame drawn again with every picture and letter made at once. That is drawn in a copy of
/// the process, so that the play goes on as though nobody had looked.
class FrameKeeper {
 public:
  struct Report {
    int kept = 0, differing = 0;

    std::string ToJson() const;
  };

  /// Keeps the pictures in the folder, each named after its number and the game's frame, with frames.jsonl
  /// for an index, and beside a frame that differs the whole one. Tells `faults` of each such frame.
  FrameKeeper(Playtest& game, std::filesystem::path folder, std::ostream& faults);
  /// Checks without keeping anything. Either must be made before the game first paints.
  explicit FrameKeeper(Playtest& game);
  FrameKeeper(const FrameKeeper&) = delete;
  FrameKeeper& operator=(const FrameKeeper&) = delete;
  ~FrameKeeper();

  const Report& GetReport() const { return report_; }

 private:
  void AfterPaint();
  /// In the copy: the shown frame's difference from the whole one, whose picture it keeps where they differ.
  FrameDifference DrawWhole(Bitmap shown, const std::filesystem::path& wholeFile);

  Playtest& game_;
  std::filesystem::path folder_;
  std::ofstream index_;
  std::ostream* faults_ = nullptr;
  Report report_;
};

}  // namespace quarnix
