#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace quarnix {

/// The entry at a position that counts from 0, or the nearest one. An empty list gives a neutral value.
template <class List, class Position>
const typename List::value_type& EntryAt(const List& list, Position position) {
  static const typename List::value_type kNeutral{};
  if (list.empty()) return kNeutral;
  const auto last = std::ssize(list) - 1;
  return list[static_cast<std::size_t>(
      std::clamp<std::int64_t>(static_cast<std::int64_t>(position), 0, last))];
}

/// The same for a number that counts from 1, such as a chapter, a level or a tier.
template <class List, class Number>
const typename List::value_type& EntryFor(const List& list, Number number) {
  return EntryAt(list, static_cast<std::int64_t>(number) - 1);
}

/// For the lists in which the nearest entry would be a wrong answer: outside them the value is a neutral one.
template <class List>
typename List::value_type ExactEntry(const List& list, int position, std::string_view listName) {
  if (position >= 0 && position < std::ssize(list)) return list[static_cast<std::size_t>(position)];
  LogError("The table's list {} has no entry {}", listName, position);
  return {};
}

/// The position of the last of the ascending thresholds that `value` has reached.
inline std::optional<int> LastThreshold(const std::vector<int>& thresholds, int value) {
  const auto reached = std::ranges::upper_bound(thresholds, value) - thresholds.begin();
  return reached > 0 ? std::optional(static_cast<int>(reached) - 1) : std::nullopt;
}

/// The entry of `values` beside the last of the ascending thresholds that `value` has reached.
template <class T>
std::optional<T> AtThreshold(const std::vector<int>& thresholds, int value, const std::vector<T>& values) {
  const std::optional<int> position = LastThreshold(thresholds, value);
  return position ? std::optional(EntryAt(values, *position)) : std::nullopt;
}

/// The entry of `values` beside the first of the keys that equals `key`.
template <class Key, class T>
std::optional<T> AtMatch(const std::vector<Key>& keys, Key key, const std::vector<T>& values) {
  const auto found = std::ranges::find(keys, key);
  return found != keys.end() ? std::optional(EntryAt(values, found - keys.begin())) : std::nullopt;
}

}  // namespace quarnix
