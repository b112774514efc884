#pragma once

#include <cstddef>
#include <type_traits>

namespace quarnix {

/// The number under which an enumerator is saved and written in the tables.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int ToInt(Enum value) { return static_cast<int>(value); }

/// An enumerator that counts from 0, as a position in a list.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr std::size_t ToIndex(Enum value) { return static_cast<std::size_t>(value); }

}  // namespace quarnix
