#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Pointer.h"

namespace quarnix {

/// Makes its object's widget a field for a whole number, typed after a tap on it.
class NumberField : public Component, public TapHandler, public SelectionHandler {
 public:
  /// After every key that changes the text.
  Event<int> onValueChanged;

  /// The label shows the digits, and the placeholder while there are none.
  explicit NumberField(Ref<Label> label, std::string placeholder = {})
      : label_(std::move(label)), placeholder_(std::move(placeholder)) {}

  const std::string& Text() const { return text_; }
  /// Zero while it is empty.
  int Value() const;
  void SetValue(int value);

 private:
  void OnAttached() override { Show(); }
  void OnDisabled() override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnTyped(std::string_view text) override;
  void OnKey(Key key) override;
  void Show();

  Ref<Label> label_;
  std::string placeholder_, text_;
  bool editing_ = false;
};

}  // namespace quarnix
