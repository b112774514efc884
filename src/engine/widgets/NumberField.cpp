/*
 * Keeps a whole number as typed text and mirrors it in a label, with a bar as the caret while it
 * is selected. Typing and Backspace edit the text, refresh the label and then raise
 * onValueChanged, whereas SetValue refreshes the label without raising it.
 */
#include "engine/widgets/NumberField.h"

#include <charconv>

#include "engine/widgets/WidgetSystem.h"

namespace quarnix {
namespace {

/// Any number of this length fits an int.
constexpr size_t kLongestText = 9;
constexpr float kPlaceholderAlpha = 0.5f;

}  // namespace

int NumberField::Value() const {
  int value = 0;
  // An empty text or a lone minus sign holds no number, which leaves the zero.
  std::from_chars(text_.data(), text_.data() + text_.size(), value);
  return value;
}

void NumberField::SetValue(int value) {
  text_ = std::to_string(value);
  Show();
}

void NumberField::OnDisabled() {
  if (GetWidgets().Selected() == &Object()) GetWidgets().Select(nullptr);
  // PointerRouter passes over components that are not enabled, so OnDeselect may not arrive to
  // clear this.
  editing_ = false;
  Show();
}

void NumberField::OnSelect() {
  editing_ = true;
  Show();
}

void NumberField::OnDeselect() {
  editing_ = false;
  Show();
}

void NumberField::OnTyped(std::string_view text) {
  const size_t length = text_.size();
  for (const char letter : text) {
    const bool fits = (letter >= '0' && letter <= '9') || (letter == '-' && text_.empty());
    if (fits && text_.size() < kLongestText) text_ += letter;
  }
  if (text_.size() == length) return;
  Show();
  onValueChanged(Value());
}

void NumberField::OnKey(Key key) {
  if (key == Key::Enter) GetWidgets().Select(nullptr);
  if (key != Key::Backspace || text_.empty()) return;
  text_.pop_back();
  Show();
  onValueChanged(Value());
}

void NumberField::Show() {
  const bool showsPlaceholder = text_.empty() && !editing_;
  label_->SetText(showsPlaceholder ? placeholder_ : text_ + (editing_ ? "|" : ""));
  label_->SetAlpha(showsPlaceholder ? kPlaceholderAlpha : 1);
}

}  // namespace quarnix
