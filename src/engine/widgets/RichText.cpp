/*
 * Splits a marked text into plain letters and colour runs, then breaks the plain letters into
 * lines. Runs and lines are both byte ranges into the same plain text, so a caller can overlap
 * them to colour each line. Parse starts afresh each time, and Break changes nothing but the lines
 * handed to it.
 */
#include "engine/widgets/RichText.h"

#include <array>
#include <cctype>
#include <charconv>

#include "engine/graphics/Font.h"

namespace quarnix {
namespace {

constexpr std::string_view kOpen = "<color=", kClose = "</color>";

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};
constexpr std::array<NamedColor, 7> kNamedColors{{{"white", 0xFFFFFF},
                                                  {"black", 0x000000},
                                                  {"red", 0xFF0000},
                                                  {"green", 0x00FF00},
                                                  {"blue", 0x0000FF},
                                                  {"yellow", 0xFFFF00},
                                                  {"orange", 0xFFA500}}};

// The second text must be in lower case already, as only the first is converted.
bool SameLetters(std::string_view text, std::string_view lowerCase) {
  return std::ranges::equal(text, lowerCase, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

std::optional<Color> ParseColor(std::string_view text) {
  for (const NamedColor& named : kNamedColors) {
    if (SameLetters(text, named.name)) return Color::Hex(named.rgb);
  }
  // Eight digits carry alpha in the last two: "#FF000080" gives the colour FF0000 and an alpha of
  // 128 / 255, about 0.5.
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, float(value & 0xFF) / 255);
}

/// Takes an opening tag off the front of the text, if a sound one stands there.
std::optional<Color> TakeOpeningTag(std::string_view& text) {
  if (!SameLetters(text.substr(0, kOpen.size()), kOpen)) return std::nullopt;
  const size_t end = text.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  const std::optional<Color> color = ParseColor(text.substr(kOpen.size(), end - kOpen.size()));
  // The text is shortened only for a sound tag, so Parse keeps any other as plain letters.
  if (color) text.remove_prefix(end + 1);
  return color;
}

}  // namespace

void RichText::Parse(std::string_view marked) {
  plain_.clear();
  runs_.assign(1, {});
  std::vector<Color> open;
  while (!marked.empty()) {
    if (const std::optional<Color> color = TakeOpeningTag(marked)) {
      open.push_back(*color);
    } else if (!open.empty() && SameLetters(marked.substr(0, kClose.size()), kClose)) {
      open.pop_back();
      marked.remove_prefix(kClose.size());
    } else {
      plain_ += marked.front();
      marked.remove_prefix(1);
      runs_.back().end = plain_.size();
      continue;
    }
    // Each tag taken starts a new run, so "a<color=red>b</color>c" gives 0 to 1 plain, 1 to 2 red
    // and 2 to 3 plain. Adjacent tags leave empty runs.
    runs_.push_back({plain_.size(), plain_.size(), open.empty() ? std::nullopt : std::optional(open.back())});
  }
}

void RichText::Break(Font& font, float width, std::vector<Line>& lines) const {
  lines.assign(1, {});
  const std::string_view text = plain_;
  const auto wordEnd = [text](size_t from) { return std::min(text.find_first_of(" \n", from), text.size()); };
  // Going on at the very end lets a text that is empty or ends in a line feed keep its last, empty
  // line.
  for (size_t begin = 0; begin <= text.size();) {
    size_t end = wordEnd(begin);
    // A number stays with the word after it, as "0.1 s." or "12 hours" does.
    while (end > begin && end < text.size() && text[end] == ' ' &&
           std::isdigit(static_cast<unsigned char>(text[end - 1]))) {
      end = wordEnd(end + 1);
    }
    Line& line = lines.back();
    const float widened = line.width + font.Width(text.substr(line.end, end - line.end), 1);
    // The first word of a line stays however wide it is, and the empty word between two spaces
    // never starts a line. The space at which a line is broken belongs to neither line.
    if (widened > width && line.end > line.begin && end > begin) {
      lines.push_back({begin, end, font.Width(text.substr(begin, end - begin), 1)});
    } else {
      line.end = end;
      line.width = widened;
    }
    begin = end + 1;
    if (end < text.size() && text[end] == '\n') lines.push_back({begin, begin, 0});
  }
}

}  // namespace quarnix
