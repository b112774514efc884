#pragma once

#include <map>

#include "engine/animation/Rig.h"
#include "engine/animation/RigData.h"

namespace quarnix {

class ArtLibrary;
class AssetFolder;

/// Every figure that has been asked for, and the sets of clips that they share.
class RigLibrary {
 public:
  RigLibrary(const AssetFolder& assets, ArtLibrary& art) : assets_(assets), art_(art) {}

  /// The library of the running application.
  static RigLibrary& Current();

  /// Throws, with the name, if the drawing or its clips are missing or malformed.
  Rig Load(std::string_view name);

 private:
  RigData Read(std::string_view name);
  const std::vector<Clip>& ClipSet(std::string_view name);

  const AssetFolder& assets_;
  ArtLibrary& art_;
  std::map<std::string, RigData, std::less<>> rigs_;
  std::map<std::string, std::vector<Clip>, std::less<>> clipSets_;
};

}  // namespace quarnix
