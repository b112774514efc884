/*
 * Drags, jumps and waits, then checks where scroll views, carousels and item lists come to rest.
 * The fixture gathers the carousel's reports in centred and turns a list's visible cells into one
 * string. Drags given 0.5 seconds are slow enough to stop where the finger lifts, while those
 * without a duration are flicks that carry on.
 */
#include <fmt/format.h>

#include <numeric>

#include "support/WidgetTest.h"

namespace quarnix {
namespace {

constexpr Vec2 kMiddle{540, 960};

// Looks for the Label on its own object, so the prefab has to add both to the same one.
class NumberCell : public ItemCell<int> {
  void UpdateContent(const int& item) override { Object().Get<Label>()->SetText(std::to_string(item)); }
};

class ScrollingTest : public WidgetTest {
 protected:
  Ref<Carousel> AddCarousel(ObjectHandle parent, int panels) {
    const auto carousel = parent->AddChild("Carousel").Add<Carousel>(Box{.size = {kFill, 1920}});
    for (int i = 0; i < panels; ++i) AddGroup(carousel->Content(), "Panel", {.size = {600, 600}});
    carousel->onPanelCentered.Add(carousel, [this](int index) { centred.push_back(index); });
    return carousel;
  }

  /// A thousand items of 100, three of them in sight.
  Ref<ItemList<int>> AddList(bool reversed) {
    const auto list =
        canvas->Object().AddChild("List").Add<ItemList<int>>(Axis::Vertical, Box{.size = Vec2(300)});
    list->reversed = reversed;
    list->cellPrefab = [](Scene& scene) {
      return scene.Create("Cell").Add<Label>()->Object().Add<NumberCell>();
    };
    std::vector<int> items(1000);
    std::iota(items.begin(), items.end(), 0);
    list->UpdateData(std::move(items));
    return list;
  }

  /// Each visible text with its height above the middle of the screen, in painting order.
  static std::string Texts() {
    // Painting order is part of the result, so a reused cell in the right place but the wrong
    // order among its siblings fails too.
    std::string texts;
    for (const VisibleLabel& seen : VisibleLabels())
      texts += fmt::format("{}@{} ", seen.text, std::lround(seen.label->Place().y));
    return texts;
  }

  std::vector<int> centred;
};

TEST_F(ScrollingTest, ContentGlidesOnAndSpringsBackWhileTheGameIsPaused) {
  // With the game's time stopped, only real time can move the content.
  GetTime().SetScale(0);
  const auto view = AddScrollView(canvas, Axis::Vertical);
  const auto content = AddGroup(view->Content(), "Long", {.size = {kFill, 6000}});
  Drag(kMiddle, {0, -200}, 0.5);
  Wait(1);
  EXPECT_NEAR(view->Scroll(), 200, 1);

  Drag(kMiddle, {0, -200});
  Wait(3);
  EXPECT_GT(view->Scroll(), 600);

  // Position 0 is the end of the content, at 6000 - 1920 = 4080, so the drag pulls past it and the
  // view must spring back.
  view->SetNormalizedPosition(0);
  Drag(kMiddle, {0, -600});
  EXPECT_GT(view->Scroll(), 4080);
  Wait(2);
  EXPECT_FLOAT_EQ(view->Scroll(), 4080);

  content->SetHeight(100);
  Wait(2);
  EXPECT_FLOAT_EQ(view->Scroll(), 0);
}

// The main direction of a drag decides who gets it, and the other receives nothing: the 30 of
// slant neither scrolls the view nor turns the carousel.
TEST_F(ScrollingTest, ACarouselInsideAScrollViewTakesOnlySidewaysDrags) {
  const auto view = AddScrollView(canvas, Axis::Vertical);
  const auto carousel = AddCarousel(view->Content(), 4);
  AddGroup(view->Content(), "More", {.size = {kFill, 1000}});
  Drag(kMiddle, {-400, 30}, 0.5);
  Wait(1);
  EXPECT_EQ(view->Scroll(), 0);
  Drag(kMiddle, {30, -300}, 0.5);
  EXPECT_NEAR(view->Scroll(), 300, 1);
  EXPECT_EQ(centred, std::vector{1});
  EXPECT_FLOAT_EQ(carousel->Panel(1).Place().x, 0);
}

TEST_F(ScrollingTest, ACarouselTurnsOnASwipeAndPassesOverHiddenPanels) {
  const auto carousel = AddCarousel(canvas, 4);
  carousel->Panel(1).SetVisible(false);
  // The slow drag of 150 is too short to turn and reports panel 0 again, while the same distance
  // as a flick turns, past the hidden panel 1, to 2. Panel 3 is the last, so two calls report it
  // once, and hiding it brings 2 back.
  Drag(kMiddle, {-150, 0}, 0.5);
  Wait(1);
  Drag(kMiddle, {-150, 0});
  Wait(1);
  carousel->GoToNextPanel();
  carousel->GoToNextPanel();
  Wait(1);
  carousel->Panel(3).SetVisible(false);
  Wait(1);
  EXPECT_EQ(centred, (std::vector{0, 2, 3, 2}));
  EXPECT_FLOAT_EQ(carousel->Panel(2).Place().x, 0);
}

TEST_F(ScrollingTest, AListReusesAFewCellsAndKeepsThemInOrder) {
  const auto list = AddList(false);
  EXPECT_EQ(Texts(), "0@100 1@0 2@-100 ");
  list->JumpTo(500);
  // The jump centres item 500, and pulling down by two items' height brings 498 to the middle.
  Drag(kMiddle, {0, 200}, 0.5);
  EXPECT_EQ(Texts(), "497@100 498@0 499@-100 ");
  // The last item cannot be centred, as the list stops at its end.
  list->JumpTo(999);
  EXPECT_EQ(Texts(), "997@100 998@0 999@-100 ");
  EXPECT_LE(list->Content().Object().ChildCount(), 6);

  list->UpdateData({7});
  Wait(2);
  EXPECT_EQ(Texts(), "7@100 ");
}

TEST_F(ScrollingTest, AReversedListStartsAtTheBottom) {
  const auto list = AddList(true);
  EXPECT_EQ(Texts(), "0@-100 1@0 2@100 ");
  list->JumpTo(10);
  EXPECT_EQ(Texts(), "9@-100 10@0 11@100 ");
}

}  // namespace
}  // namespace quarnix
