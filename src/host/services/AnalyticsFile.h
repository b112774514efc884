#pragma once

#include <cstddef>
#include <filesystem>

#include "engine/ports/Analytics.h"

namespace quarnix {

/// Keeps reports as JSON lines in the data folder. Nothing leaves the machine.
/// A full file takes the place of the one before it, so the two never hold more than twice `maxFileBytes`.
class AnalyticsFile final : public AnalyticsSink {
 public:
  explicit AnalyticsFile(std::filesystem::path folder, std::size_t maxFileBytes = 512 << 10);

  void LogEvent(const AnalyticsEvent& event) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

 private:
  void Append(std::string line);

  std::filesystem::path folder_;
  std::size_t maxFileBytes_;
  bool failing_ = false;
};

/// As one line of the file: {"event":"Start","parameters":{"chapter":"chap1"}}.
std::string ToJson(const AnalyticsEvent& event);

}  // namespace quarnix
