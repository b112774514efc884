#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace quarnix {

/// Writes one line to the running application's log, or to standard error when none runs.
void WriteLogLine(std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLogLine(fmt::format(format, std::forward<Args>(args)...));
}

/// For something that went wrong but that the game survives.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLogLine("Error: " + fmt::format(format, std::forward<Args>(args)...));
}

/// Ends the program with one clear line: a missing asset, a bad shipped table, a broken invariant.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fatal(fmt::format_string<Args...> format, Args&&... args) {
  throw FatalError(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace quarnix
