#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarnix {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;

  bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters = {};

  bool operator==(const AnalyticsEvent&) const = default;
};

/// Where reports of play go, in the order in which they are made. It never fails the game.
class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;

  virtual void LogEvent(const AnalyticsEvent& event) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace quarnix
