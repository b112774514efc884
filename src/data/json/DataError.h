#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quarnix {

/// A table, save or message that is not what its record needs. Reads as "timeLine[3]: is not an integer".
class DataError : public std::runtime_error {
 public:
  DataError(const std::string& field, const std::string& problem)
      : std::runtime_error(field.empty() ? problem : field + ": " + problem),
        field_(field),
        problem_(problem) {}

  /// The same fault, as seen from the record that holds the faulty value under `key`.
  DataError Under(std::string_view key) const {
    const bool needsDot = !field_.empty() && field_.front() != '[';
    return {std::string(key) + (needsDot ? "." : "") + field_, problem_};
  }
  DataError At(std::size_t index) const { return Under('[' + std::to_string(index) + ']'); }

 private:
  std::string field_;
  std::string problem_;
};

}  // namespace quarnix
