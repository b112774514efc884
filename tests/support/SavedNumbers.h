#pragma once

#include <limits>
#include <string>
#include <vector>

#include "data/json/RecordJson.h"
#include "data/save/GameData.h"

namespace quarnix {

/// A number of the save, found by walking its records' fields: where it lies, the range that its record
/// gives it, and the ends of its type.
struct SavedNumber {
  /// A JSON pointer. A list's entries stand in by its first.
  std::string pointer;
  Range range;
  bool isInteger = true, isFloat = false;
  double lowest = 0, highest = 0;

  /// A number of its JSON, as its type holds it.
  double AsStored(double number) const { return isFloat ? double(float(number)) : number; }
};

namespace saved_numbers {

template <class T>
void Walk(const T& value, const std::string& pointer, Range range, std::vector<SavedNumber>& found) {
  using namespace record_json;
  if constexpr (Number<T>) {
    using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;
    using Limits = std::numeric_limits<Stored>;
    found.push_back({pointer, range, Limits::is_integer, std::same_as<Stored, float>,
                     double(Limits::lowest()), double(Limits::max())});
  } else if constexpr (Shared<T>) {
    Walk(value ? *value : typename T::element_type{}, pointer, range, found);
  } else if constexpr (Optional<T>) {
    Walk(value.value_or(typename T::value_type{}), pointer, range, found);
  } else if constexpr (Record<T>) {
    T record = value;
    ForEachRangedField(record, [&](std::string_view key, const auto& member, Range memberRange) {
      Walk(member, pointer + '/' + std::string(key), memberRange, found);
    });
  } else if constexpr (!std::same_as<T, std::string> && requires { typename T::value_type; }) {
    // Every entry of a list is read alike. A text's length or a list's would be held here.
    using Entry = typename T::value_type;
    if constexpr (!std::same_as<Entry, bool>) {
      Walk(value.empty() ? Entry{} : Entry(*value.begin()), pointer + "/0", range, found);
    }
  }
}

}  // namespace saved_numbers

/// Every number that a save may hold.
inline std::vector<SavedNumber> SavedNumbers() {
  std::vector<SavedNumber> found;
  saved_numbers::Walk(GameData({}, LocalTime{}), "", kWholeType, found);
  return found;
}

}  // namespace quarnix
