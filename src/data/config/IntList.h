#pragma once

#include <string_view>
#include <vector>

namespace quarnix {

/// Integers that a table writes as one text with single blanks between them, such as "1 2 5".
struct IntList : std::vector<int> {
  using std::vector<int>::vector;

  /// Throws a `DataError` when a piece is not an integer.
  static IntList Parse(std::string_view text);
};

}  // namespace quarnix
