#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/ports/Device.h"

namespace quarnix {

/// Passes web, store and mail links to the desktop's opener as one argument, never through a shell.
/// Anything else, such as a file or an option, is refused.
class SystemUrlOpener final : public UrlOpener {
 public:
  explicit SystemUrlOpener(std::string program = "xdg-open");

  void Open(std::string_view url) override;

 private:
  std::string program_;
  std::vector<pid_t> children_;
};

}  // namespace quarnix
