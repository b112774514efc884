#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace quarnix {

class Font;

/// A text with its `<color=#RRGGBB>` tags taken out. Tags nest and may be written in either case; anything
/// else in angle brackets stays as it stands. Widths are in multiples of the font size.
class RichText {
 public:
  struct Run {
    size_t begin = 0, end = 0;
    /// None outside every tag.
    std::optional<Color> color;
  };
  struct Line {
    size_t begin = 0, end = 0;
    float width = 0;
  };

  void Parse(std::string_view marked);

  const std::string& Plain() const { return plain_; }
  const std::vector<Run>& Runs() const { return runs_; }

  /// Breaks at line feeds, and at spaces to stay within `width`, but not after a number. A longer word keeps
  /// a line to itself.
  void Break(Font& font, float width, std::vector<Line>& lines) const;

 private:
  std::string plain_;
  std::vector<Run> runs_;
};

}  // namespace quarnix
