#pragma once

// The rewards that the panels show as won, as the sweep sees them appear.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "playtest/sweep/ReadBack.h"

namespace quarnix {

class SceneObject;

namespace sweep {

/// Watches the panels that show what was won: the shared reward panel, the result screens and the
/// announcement of a new account level.
class PanelWatch {
 public:
  /// Each rise of what a panel shows since the last look is a reward shown, from the moment it is there.
  std::vector<std::pair<std::string, long long>> Rises();
  /// A launch begins with no panel shown.
  void Forget() { showing_.clear(); }

 private:
  std::map<const SceneObject*, Holdings> showing_;
};

}  // namespace sweep
}  // namespace quarnix
