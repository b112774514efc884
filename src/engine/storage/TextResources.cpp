/*
 * Both lookups share one path rule, so a name reaches the same asset through either.
 */
#include "engine/storage/TextResources.h"

#include "engine/ports/Files.h"

namespace quarnix {

std::optional<std::string> TextResources::Find(std::string_view name) const {
  return assets_.Find(AssetPath(name));
}

std::string TextResources::Load(std::string_view name) const { return assets_.Read(AssetPath(name)); }

std::string TextResources::AssetPath(std::string_view name) {
  constexpr std::string_view kTableFolder = "Json/";
  // The prefix is dropped once, and only at the start: "Json/Json/a" becomes "config/Json/a.json".
  if (name.starts_with(kTableFolder)) name.remove_prefix(kTableFolder.size());
  return std::string("config/").append(name).append(".json");
}

}  // namespace quarnix
