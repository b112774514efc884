/*
 * Builds a list on a canvas of its own at each click, and destroys it on a choice, on a tap
 * outside or when the button is disabled. SetValue changes the value and caption silently, while
 * Choose, which the rows call, also raises onValueChanged if the value differs.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"

namespace quarnix {
namespace {

constexpr int kAboveAll = 30000;
/// The half row tells that there is more.
constexpr float kMostRowsInSight = 8.5f;
constexpr float kPadding = 16;
constexpr Color kChosenRow = kWhite.WithAlpha(0.2f);

}  // namespace

void Dropdown::SetValue(int value) {
  // Without options the clamp's upper bound would be -1, below its lower one.
  if (options_.empty()) return;
  value_ = std::clamp(value, 0, int(options_.size()) - 1);
  caption_->SetText(options_[size_t(value_)]);
}

void Dropdown::OnDisabled() {
  Button::OnDisabled();
  Close();
}

void Dropdown::Click() {
  // Removes a list that is still open, which list_ would otherwise lose track of.
  Close();
  list_ = GetScene().Create("DropdownList");
  AddCanvas(list_, kAboveAll);
  MakeButton(AddGroup(list_, "Outside"))->onClick.Add(this, &Dropdown::Close);

  // It hangs from the button, and slides up as far as the screen's edge demands.
  const Vec2 buttonSize = GetWidget().Size();
  // With 20 options and rows of 88, 8.5 rows take 748, and the padding on both sides makes it 780.
  const Vec2 size(buttonSize.x,
                  std::min(float(options_.size()), kMostRowsInSight) * rowHeight + 2 * kPadding);
  Vec2 centre = GetWidget().Place() - Vec2(0, (buttonSize.y + size.y) / 2);
  centre.y = std::max(centre.y, ScreenPlaces().min.y + size.y / 2);
  const Ref<Image> panel = AddPanel(list_, listPicture_, {.offset = centre, .size = size});
  panel->layout.padding = kPadding;

  const Ref<ScrollView> rows = AddScrollView(panel, Axis::Vertical);
  for (int index = 0; index < int(options_.size()); ++index) {
    const Ref<Image> row =
        AddSolid(rows->Content(), index == value_ ? kChosenRow : kClear, {.size = {kFill, rowHeight}});
    AddLabel(row, options_[size_t(index)], caption_->Style(), {.size = Vec2(kFill), .margin = {kPadding, 0}});
    MakeButton(row)->onClick.Add(this, [this, index] { Choose(index); });
  }
  // Brings the chosen row near the middle: row 10 has its centre at 924, so a list 780 high asks
  // for a scroll of 534.
  rows->SetScroll((float(value_) + 0.5f) * rowHeight - size.y / 2);
  Button::Click();
}

void Dropdown::Choose(int value) {
  Close();
  if (value == value_) return;
  SetValue(value);
  onValueChanged(value_);
}

void Dropdown::Close() {
  // Emptying list_ first lets a repeated call find nothing to do.
  if (const Ref<SceneObject> list = std::exchange(list_, nullptr)) list->Destroy();
}

}  // namespace quarnix
