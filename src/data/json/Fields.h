#pragma once

#include <limits>
#include <string_view>

/// Lists the members of a record that its JSON carries, in the order in which they are written. Each key is
/// its member's name, so renaming a listed member changes a file format.
#define QUARNIX_FIELDS(...)                                    \
  static constexpr std::string_view kFieldKeys = #__VA_ARGS__; \
  template <class Visitor>                                     \
  void VisitFields(Visitor visit) {                            \
    visit(#__VA_ARGS__, __VA_ARGS__);                          \
  }                                                            \
  template <class Visitor>                                     \
  void VisitFields(Visitor visit) const {                      \
    visit(#__VA_ARGS__, __VA_ARGS__);                          \
  }

/// Pairs each listed number, or list of numbers, with the `quarnix::Range` that a save may hold it in, as in
/// `QUARNIX_RANGES(level, kLevels, amount, kBalances)`. A record that a save holds cannot be read without the
/// range of each of its numbers. Each range is a named constant.
#define QUARNIX_RANGES(...)                                    \
  static constexpr std::string_view kRangeKeys = #__VA_ARGS__; \
  template <class Visitor>                                     \
  void VisitRanges(Visitor visit) const {                      \
    visit(__VA_ARGS__);                                        \
  }

namespace quarnix {

/// The least and the most that a number of a save may hold, both included.
struct Range {
  double least, most;
};

/// For an id, a stamp or a day, which the game takes as it comes.
inline constexpr Range kWholeType{-std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::infinity()};

}  // namespace quarnix
