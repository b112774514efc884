#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarnix {

class AssetFolder;

/// The shipped texts by name. "Json/player_config" and plain "player_config" both name the asset
/// "config/player_config.json", so no table needs a second copy.
class TextResources {
 public:
  explicit TextResources(const AssetFolder& assets) : assets_(assets) {}

  std::optional<std::string> Find(std::string_view name) const;
  /// Throws FileError when there is no such text.
  std::string Load(std::string_view name) const;

  static std::string AssetPath(std::string_view name);

 private:
  const AssetFolder& assets_;
};

}  // namespace quarnix
