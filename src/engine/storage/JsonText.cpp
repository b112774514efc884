#include "engine/storage/JsonText.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace quarnix {
namespace {

/// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t Utf8Length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
  const auto follows = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const bool fits = (lead != 0xE0 || byte(1) >= 0xA0) && (lead != 0xED || byte(1) < 0xA0);
    return fits && follows(1) && follows(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const bool fits = (lead != 0xF0 || byte(1) >= 0x90) && (lead != 0xF4 || byte(1) < 0x90);
    return fits && follows(1) && follows(2) && follows(3) ? 4 : 0;
  }
  return 0;
}

/// The code unit of a "\uXXXX" escape at the start of `text`, if it is one.
std::optional<unsigned> Escaped(std::string_view text) {
  unsigned unit = 0;
  if (text.size() < 6 || !text.starts_with("\\u")) return std::nullopt;
  const auto end = std::from_chars(text.data() + 2, text.data() + 6, unit, 16);
  return end.ptr == text.data() + 6 ? std::optional(unit) : std::nullopt;
}

/// The JSON text that opens `text` with a quote, up to and with its closing quote, or to the end of `text`
/// when it does not close; the same with a replacement character for each part that is no Unicode; and
/// whether there was any.
struct ScannedText {
  std::size_t length = 1;
  std::string sound = "\"";
  bool isSound = true;
};

ScannedText ScanText(std::string_view text) {
  ScannedText scanned;
  std::size_t& i = scanned.length;
  const auto keep = [&](std::size_t length) {
    scanned.sound.append(text.substr(i, length));
    i += length;
  };
  const auto replace = [&](std::size_t length) {
    scanned.sound += "\\ufffd";
    scanned.isSound = false;
    i += length;
  };
  while (i < text.size() && text[i] != '"') {
    if (text[i] == '\\') {
      const auto unit = Escaped(text.substr(i));
      const auto next = unit ? Escaped(text.substr(i + 6)) : std::nullopt;
      const bool isHalf = unit && *unit >= 0xD800 && *unit <= 0xDFFF;
      if (isHalf && *unit <= 0xDBFF && next && *next >= 0xDC00 && *next <= 0xDFFF) {
        keep(12);
      } else if (isHalf) {
        replace(6);
      } else {
        keep(std::min<std::size_t>(unit ? 6 : 2, text.size() - i));
      }
    } else if (static_cast<unsigned char>(text[i]) < 0x20) {
      replace(1);
    } else if (const std::size_t length = Utf8Length(text.substr(i))) {
      keep(length);
    } else {
      replace(1);
    }
  }
  if (i < text.size()) keep(1);
  return scanned;
}

}  // namespace

std::string MendedJsonText(std::string_view text, const std::function<void(std::string_view mend)>& tell) {
  std::string mended;
  mended.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') {
      const ScannedText scanned = ScanText(text.substr(i));
      const std::size_t after = text.find_first_not_of(" \t\r\n", i + scanned.length);
      if (scanned.isSound) {
        mended += scanned.sound;
      } else if (after != text.npos && text[after] == ':') {
        // A key stays, to be read as one that the record does not know.
        mended += scanned.sound;
        tell("holds a key that is no Unicode");
      } else {
        mended += "[]";
        tell("holds a text that is no Unicode");
      }
      i += scanned.length;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      const std::size_t length = text.substr(i).find_first_not_of("+-.0123456789eE");
      const std::string number(text.substr(i, length));
      i += number.size();
      if (std::isfinite(std::strtod(number.c_str(), nullptr))) {
        mended += number;
      } else {
        mended += c == '-' ? "-1.7976931348623157e308" : "1.7976931348623157e308";
        tell(fmt::format("holds {}, a number too large, which takes the largest", number));
      }
    } else {
      mended += c;
      ++i;
    }
  }
  return mended;
}

}  // namespace quarnix
