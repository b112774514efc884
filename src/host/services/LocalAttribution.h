#pragma once

#include "engine/ports/Analytics.h"
#include "engine/ports/Attribution.h"

namespace quarnix {

/// Notes each start among the analytics reports, without the token.
class LocalAttribution final : public Attribution {
 public:
  explicit LocalAttribution(AnalyticsSink& analytics) : analytics_(analytics) {}

  void Start(const AttributionConfig& config) override {
    analytics_.LogEvent({"attribution_start", {{"environment", config.environment}}});
  }

 private:
  AnalyticsSink& analytics_;
};

}  // namespace quarnix
