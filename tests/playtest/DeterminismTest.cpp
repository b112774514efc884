#include <gtest/gtest.h>

#include "battle/arena/ThemeController.h"
#include "battle/player/SPlayer.h"
#include "core/SGameInstance.h"
#include "core/ServiceAccess.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Scene.h"
#include "playtest/Playtest.h"
#include "playtest/autoplay/Autoplayer.h"

namespace quarnix {
namespace {

constexpr double kFightSeconds = 60;
constexpr int kPictures = 6;

/// Does something after every frame that must leave the rules alone.
class Meddler : public Component {
 public:
  explicit Meddler(void (*meddle)()) : meddle_(meddle) {}

 private:
  void OnAfterFrame() override { meddle_(); }

  void (*meddle_)();
};

struct Fight {
  /// What the rules made of it.
  std::string outcome;
  /// A hash of each picture that was taken.
  std::vector<std::size_t> pictures;
};

/// Of the shapes and colours only: where a picture lies in the atlas depends on what was painted before.
std::size_t HashOf(const DrawList& list) {
  std::string bytes;
  for (const Vertex& vertex : list.Vertices())
    bytes.append(reinterpret_cast<const char*>(&vertex), offsetof(Vertex, uv));
  return std::hash<std::string>()(bytes);
}

Fight Play(
    int chapter, std::uint64_t seed, void (*meddle)() = [] {}) {
  Playtest game(seed, {.screenWidth = 270, .screenHeight = 480});
  // Quick levels bring many skills into a short fight.
  game.PatchTable("player_config", R"({"baseHealth":100000,"levelExperience":[2]})");
  EnterChapter(game, chapter);
  CurrentScene().Create("Meddler").Add<Meddler>(meddle);

  Fight fight;
  Autoplayer player(game);
  RunReport report;
  for (int i = 0; i < kPictures; ++i) {
    report = player.Play(kFightSeconds / kPictures);
    fight.pictures.push_back(HashOf(GetGraphics().BuildDrawList()));
  }
  EXPECT_GT(report.kills, 10);
  EXPECT_GT(report.level, 5);
  const Vec3 hero = ServiceAccess::GameInstance().player->Position();
  fight.outcome =
      fmt::format("{} at {} {}, next draw {}", report.ToJson(), hero.x, hero.z, RulesRandom().Value());
  return fight;
}

class DeterminismTest : public testing::TestWithParam<int> {};

TEST_P(DeterminismTest, AFightDependsOnItsSeedAndNotOnPaintingOrLooks) {
  const int chapter = GetParam();
  const Fight plain = Play(chapter, 1);

  const Fight painted = Play(chapter, 1, [] { GetGraphics().BuildDrawList(true); });
  EXPECT_EQ(painted.outcome, plain.outcome);
  EXPECT_EQ(painted.pictures, plain.pictures);

  const Fight otherLooks = Play(chapter, 1, [] { LooksRandom().Value(); });
  EXPECT_EQ(otherLooks.outcome, plain.outcome);
  EXPECT_NE(otherLooks.pictures, plain.pictures);

  EXPECT_NE(Play(chapter, 2).outcome, plain.outcome);
}

INSTANTIATE_TEST_SUITE_P(Chapters, DeterminismTest, testing::Values(1, ThemeController::kChallengeChapter));

}  // namespace
}  // namespace quarnix
