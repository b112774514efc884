/*
 * Reads SVG drawings into pictures whose size and pivot are known at once, while their markup
 * stays text for later drawing. A name that has loaded is not parsed again, and cut-outs go into
 * the same store without a name. Pictures point into that store, a deque, because adding at its
 * end leaves earlier elements where they are.
 */
#include "engine/graphics/ArtLibrary.h"

#include <stdexcept>

#include "engine/graphics/PictureFile.h"
#include "engine/graphics/SvgDocument.h"
#include "engine/ports/Files.h"
#include "engine/ports/Rasterizer.h"

namespace quarnix {
namespace {

PictureData ReadDrawing(std::string_view name, std::string_view text) {
  const SvgDocument document = SvgDocument::Parse(text);
  const SvgElement& root = document.root;
  const auto width = root.Numbers("width", 1), height = root.Numbers("height", 1);
  if (!width || !height || !root.Attribute("viewBox") || width->front() <= 0 || height->front() <= 0) {
    throw std::runtime_error("it needs a width, a height and a viewBox");
  }

  PictureData data;
  data.name = name;
  data.size = {width->front(), height->front()};
  const auto pivot = root.Numbers("data-pivot", 2);
  // The pivot defaults to the centre: (50, 30) for a drawing of 100 by 60.
  data.pivot = pivot ? Vec2((*pivot)[0], (*pivot)[1]) : data.size / 2.0f;
  if (const auto slice = root.Numbers("data-slice", 4)) {
    data.slice = {(*slice)[0], (*slice)[1], (*slice)[2], (*slice)[3]};
  }
  data.svgAttributes = root.AttributesWithoutSize();
  for (const SvgElement& child : document.children) {
    if (child.Attribute("data-hidden") != "true") data.svgContent += child.markup;
  }
  return data;
}

}  // namespace

Picture ArtLibrary::Load(std::string_view name) {
  if (const auto known = byName_.find(name); known != byName_.end()) return known->second;
  try {
    // A failed read or parse throws before anything is stored, so a later call tries the file
    // again.
    pictures_.push_back(ReadDrawing(name, assets_.Read(PathOf(name))));
  } catch (const std::runtime_error& error) {
    throw FileError("Cannot load the picture \"" + std::string(name) + "\": " + error.what());
  }
  return byName_[std::string(name)] = Picture(&pictures_.back());
}

bool ArtLibrary::Has(std::string_view name) const {
  return byName_.contains(name) || assets_.Find(PathOf(name));
}

std::optional<Bitmap> ArtLibrary::Decode(std::string_view bytes, std::int64_t mostPixels) {
  const auto extent = ReadPictureExtent(bytes);
  if (!extent || extent->Pixels() > mostPixels) return std::nullopt;
  return rasterizer_.Decode(bytes);
}

// Each call adds a new picture, even for the same group.
Picture ArtLibrary::CutOut(Picture figure, const SvgDocument& document, const SvgElement& group) {
  PictureData& data = pictures_.emplace_back();
  data.name = figure.Name();
  data.size = figure.Size();
  data.pivot = figure.Pivot();
  data.cropped = true;
  data.svgAttributes = figure.Data()->svgAttributes;
  // The group may refer to gradients and the like in the drawing's defs, so these go ahead of it.
  for (const SvgElement& child : document.children) {
    if (child.name == "defs") data.svgContent += child.markup;
  }
  data.svgContent += group.markup;
  return Picture(&data);
}

}  // namespace quarnix
