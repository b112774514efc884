/*
 * Adds labels to a parent, on their own or set in a row between two rules.
 */
#include "scenes/kit/Texts.h"

#include "scenes/kit/Surfaces.h"

namespace quarnix::kit {

Ref<Label> Text(Parent parent, std::string_view text, const TextStyle& style, const Box& box) {
  return parent.AddChild("Text").Add<Label>(text, style, box);
}

Ref<Label> Paragraph(Parent parent, std::string_view text, const Lettering& style) {
  return Text(parent, text, style.Wrapped(), kWide);
}

// The heading is returned, not the row, so hiding it leaves both rules in place.
Ref<Label> Section(Parent parent, std::string_view text) {
  const Ref<Widget> row = Row(parent, kWideGap, kWide);
  Rule(row);
  Ref<Label> heading = Text(row, text, kHeading);
  Rule(row);
  return heading;
}

}  // namespace quarnix::kit
