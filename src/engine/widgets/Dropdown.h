#pragma once

#include "engine/graphics/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace quarnix {

/// A button that opens a list of choices over everything else, and shows the one chosen.
class Dropdown : public Button {
 public:
  /// With the index of the option, when the player picks another.
  Event<int> onValueChanged;
  float rowHeight = 88;

  /// The list is set in the caption's style, on `listPicture`.
  Dropdown(Ref<Label> caption, std::vector<std::string> options, Picture listPicture)
      : caption_(std::move(caption)), options_(std::move(options)), listPicture_(listPicture) {}

  int Value() const { return value_; }
  void SetValue(int value);

 private:
  void OnAttached() override { SetValue(0); }
  void OnDisabled() override;
  void Click() override;
  void Choose(int value);
  void Close();

  Ref<Label> caption_;
  std::vector<std::string> options_;
  Picture listPicture_;
  Ref<SceneObject> list_;
  int value_ = 0;
};

}  // namespace quarnix
