/*
 * Reads just enough of an SVG text to find its root and the elements directly inside it, as views
 * that copy nothing. Parse goes from tag to tag with a stack of the elements still open. The
 * methods of SvgElement later scan the attribute text anew on each call, through TakeAttribute,
 * which cuts one attribute at a time off the front.
 */
#include "engine/graphics/SvgDocument.h"

#include <charconv>
#include <stdexcept>

namespace quarnix {
namespace {

constexpr std::string_view kSpace = " \t\r\n";
constexpr auto kNowhere = std::string_view::npos;

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpace);
  return first == kNowhere ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

struct KeyValue {
  std::string_view key, value, whole;
};

// From ` id="a" width="5"` this takes the key id and the value a, and leaves ` width="5"`. The
// whole keeps its leading space, so that several can be joined again as they are. Text without a
// quote, such as the slash of a self-closing tag, ends the walk.
std::optional<KeyValue> TakeAttribute(std::string_view& attributes) {
  const std::size_t equals = attributes.find('=');
  const std::size_t open = attributes.find_first_of("\"'", equals);
  if (open == kNowhere) return std::nullopt;
  // Looks for the same kind of quote that opened the value, so the other kind may stand inside it.
  const std::size_t close = attributes.find(attributes[open], open + 1);
  if (close == kNowhere) throw std::runtime_error("an attribute has no closing quote");
  const KeyValue taken{Trimmed(attributes.substr(0, equals)), attributes.substr(open + 1, close - open - 1),
                       attributes.substr(0, close + 1)};
  attributes.remove_prefix(close + 1);
  return taken;
}

}  // namespace

std::optional<std::string_view> SvgElement::Attribute(std::string_view key) const {
  std::string_view rest = attributes;
  while (const auto attribute = TakeAttribute(rest)) {
    if (attribute->key == key) return attribute->value;
  }
  return std::nullopt;
}

std::optional<std::vector<float>> SvgElement::Numbers(std::string_view key, std::size_t count) const {
  const auto value = Attribute(key);
  if (!value) return std::nullopt;
  std::vector<float> numbers;
  std::string_view rest = Trimmed(*value);
  while (!rest.empty()) {
    float number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // Whatever is not a number stays in the rest and makes the check below throw: "12px" stops at
    // "px", and "0,0" at the comma.
    if (error != std::errc()) break;
    numbers.push_back(number);
    rest = Trimmed(rest.substr(std::size_t(end - rest.data())));
  }
  if (!rest.empty() || numbers.size() != count) {
    throw std::runtime_error(std::string(key) + " must be " + std::to_string(count) + " plain number(s)");
  }
  return numbers;
}

std::string SvgElement::AttributesWithoutSize() const {
  std::string kept;
  std::string_view rest = attributes;
  while (const auto attribute = TakeAttribute(rest)) {
    if (attribute->key != "width" && attribute->key != "height") kept += attribute->whole;
  }
  return kept;
}

SvgDocument SvgDocument::Parse(std::string_view text) {
  SvgDocument document;
  std::vector<SvgElement> open;
  for (std::size_t start = text.find('<'); start != kNowhere; start = text.find('<', start + 1)) {
    if (text.substr(start).starts_with("<!--")) {
      // A comment may hold tags of its own, so the search resumes from its end.
      start = text.find("-->", start);
      if (start == kNowhere) break;
      continue;
    }
    const std::size_t end = text.find('>', start);
    if (end == kNowhere) break;
    const std::string_view tag = text.substr(start + 1, end - start - 1);
    if (tag.starts_with('?') || tag.starts_with('!')) continue;

    if (tag.starts_with('/')) {
      if (open.empty() || open.back().name != Trimmed(tag.substr(1))) {
        throw std::runtime_error("<" + std::string(tag) + "> closes nothing");
      }
    } else {
      const std::string_view name = tag.substr(0, tag.find_first_of(" \t\r\n/"));
      // The markup runs to the end of the text for now, and is cut once the closing tag is found.
      open.push_back({name, tag.substr(name.size()), text.substr(start)});
      // A self-closing element goes on to be closed at once, like one whose closing tag was just
      // met.
      if (!tag.ends_with('/')) continue;
    }

    SvgElement closed = open.back();
    open.pop_back();
    closed.markup.remove_suffix(text.size() - end - 1);
    // One element left open means that the closed one lay directly in the outermost. In
    // <svg><g><path/></g></svg> the path leaves two open and is passed over, while the g leaves
    // one and is kept.
    if (open.size() == 1) document.children.push_back(closed);
    if (open.empty() && closed.name == "svg") {
      document.root = closed;
      return document;
    }
  }
  throw std::runtime_error("there is no complete <svg> element");
}

}  // namespace quarnix
