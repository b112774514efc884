#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/graphics/PictureData.h"

namespace quarnix {

class AssetFolder;
struct SvgDocument;
struct SvgElement;

/// Every picture that has been asked for. It reads sizes and pivots only; pixels wait for the atlas.
class ArtLibrary {
 public:
  explicit ArtLibrary(const AssetFolder& assets) : assets_(assets) {}

  /// The library of the running application.
  static ArtLibrary& Current();

  static std::string PathOf(std::string_view name) { return "art/" + std::string(name) + ".svg"; }

  /// Throws, with the name, if the drawing is missing or malformed.
  Picture Load(std::string_view name);
  bool Has(std::string_view name) const;

  /// One top-level group of a figure's drawing as a picture of its own, with the figure's size and pivot.
  Picture CutOut(Picture figure, const SvgDocument& document, const SvgElement& group);

 private:
  const AssetFolder& assets_;
  std::deque<PictureData> pictures_;
  std::map<std::string, Picture, std::less<>> byName_;
};

}  // namespace quarnix
