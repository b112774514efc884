#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnix {

/// An element of a drawing, as views into the file's text.
struct SvgElement {
  std::string_view name;
  std::string_view attributes;
  std::string_view markup;  ///< From its opening to its closing tag.

  std::optional<std::string_view> Attribute(std::string_view key) const;

  /// An attribute of exactly `count` numbers, or nothing if it is absent. Throws if it holds anything else.
  std::optional<std::vector<float>> Numbers(std::string_view key, std::size_t count) const;

  /// Every attribute but the width and the height, ready for a new opening tag.
  std::string AttributesWithoutSize() const;
};

/// The root of a drawing and the elements directly inside it. The rest is the rasteriser's business.
struct SvgDocument {
  SvgElement root;
  std::vector<SvgElement> children;

  /// Throws if the tags do not nest. The text must outlive the document.
  static SvgDocument Parse(std::string_view text);
};

}  // namespace quarnix
