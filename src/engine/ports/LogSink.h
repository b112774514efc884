#pragma once

#include <string_view>

namespace quarnix {

/// Takes the log's lines in place of standard error.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(std::string_view line) = 0;
};

}  // namespace quarnix
