#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "engine/graphics/PictureData.h"

namespace quarnix {

class AssetFolder;
class Rasterizer;
struct SvgDocument;
struct SvgElement;

/// Every picture that has been asked for. It reads sizes and pivots only; pixels wait for the atlas.
class ArtLibrary {
 public:
  ArtLibrary(const AssetFolder& assets, Rasterizer& rasterizer) : assets_(assets), rasterizer_(rasterizer) {}

  /// The library of the running application.
  static ArtLibrary& Current();

  static std::string PathOf(std::string_view name) { return "art/" + std::string(name) + ".svg"; }

  /// Throws, with the name, if the drawing is missing or malformed.
  Picture Load(std::string_view name);
  bool Has(std::string_view name) const;

  /// The pixels of a PNG or JPEG file. Nothing if the bytes hold neither, or if its header states more than
  /// `mostPixels`, in which case none is decoded. The library keeps none of it.
  std::optional<Bitmap> Decode(std::string_view bytes, std::int64_t mostPixels);

  /// One top-level group of a figure's drawing as a picture of its own, with the figure's size and pivot.
  Picture CutOut(Picture figure, const SvgDocument& document, const SvgElement& group);

 private:
  const AssetFolder& assets_;
  Rasterizer& rasterizer_;
  std::deque<PictureData> pictures_;
  std::map<std::string, Picture, std::less<>> byName_;
};

}  // namespace quarnix
