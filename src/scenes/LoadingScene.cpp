/*
 * Builds the loading scene as a state machine with three child states: the default flash state, a
 * video intro and a loading screen with a poster. BuildLoadingScene creates the data holders,
 * sound and services first, then the states. BuildIntro and BuildLoadingScreen each return their
 * state's loader with its widgets filled in, so that the two can be joined at the end, where they
 * come to share the intro video and one iris mask.
 */
#include "scenes/LoadingScene.h"

#include "core/boot/LoadingStates.h"
#include "engine/widgets/AnimatedViews.h"
#include "engine/widgets/VideoPlayer.h"
#include "scenes/DataHolders.h"
#include "scenes/Sounds.h"
#include "scenes/kit/Kit.h"
#include "scenes/services/Services.h"
#include "scenes/ui/Overlays.h"
#include "ui/SUIMask.h"

namespace quarnix {
namespace {

constexpr float kIntroMusicVolume = 0.7f;
constexpr Color kIntroSurround{0.35f, 0.35f, 0.4f, 1};

Ref<SIntroLoading> BuildIntro(SceneObject& state) {
  const auto loader = state.Add<SIntroLoading>();
  const auto screen = AddCanvas(state.AddChild("IntroScreen"));
  loader->intro = screen->Object().AddChild("IntroVideo").Add<VideoPlayer>();
  loader->intro->asset = "video/intro.ogv";
  // The whole picture shows on any screen, as the interfaces do, over a dim copy that fills the rest.
  loader->intro->surround = kIntroSurround;
  // AddSound sets the source to play when its object is switched on, so the music belongs to the
  // video's object. The group is set afterwards, on the source that it returns.
  AddSound(loader->intro->Object(), "music_intro", kIntroMusicVolume)->group = AudioGroup::Music;

  const auto skip = kit::Button(screen, "Skip", kit::Tone::Neutral, kit::ButtonSize::Small);
  // The loader keeps the button because it starts out hidden.
  loader->skipButton = kit::Hidden(kit::Pin(skip, Anchor::BottomRight, 48));
  skip->onClick.Add(loader, &SIntroLoading::SkipAndLoadScene);
  return loader;
}

/// The hero on a planet, with the horde peering up at him from both sides.
void BuildPoster(kit::Parent screen) {
  const auto poster = kit::Group(screen, "Poster", {.offset = {0, -60}, .size = {900, 1000}});
  kit::Rays(poster, 1500, kit::Tone::Premium);
  kit::Glow(poster, 1100);
  kit::Art(poster, "planets/chapter_4", {.offset = {-370, 330}, .size = {210, kFit}});
  kit::Art(poster, "planets/chapter_6", {.offset = {370, 400}, .size = {150, kFit}});
  kit::Art(poster, "planets/chapter_2", {.offset = {0, -230}, .size = {860, kFit}});

  struct Onlooker {
    const char* rig;
    Vec2 offset;
    float height, lean;
  };
  for (const auto& [rig, offset, height, lean] :
       {Onlooker{"aliens/gloop", {-215, 40}, 160, 36}, Onlooker{"aliens/pincher", {220, 30}, 150, -38}}) {
    const auto alien = AddRigView(poster, rig, "walk", {.offset = offset, .size = {kFit, height}});
    alien->Object().SetRoll(lean);
    // The alien at x = 220 is mirrored by a scale of -1, while the one at x = -215 stays as drawn;
    // their leans, 36 and -38, are opposite too.
    if (offset.x > 0) alien->Object().SetLocalScale({-1, 1, 1});
  }
  AddRigView(poster, "hero/astronaut_large", "idle", {.offset = {0, 250}, .size = {kFit, 470}});
}

Ref<SLoading> BuildLoadingScreen(SceneObject& state) {
  const auto loader = state.Add<SLoading>();
  const auto screen = AddCanvas(state.AddChild("LoadingScreen"));
  kit::Space(screen);
  BuildPoster(screen);
  kit::Bob(kit::Art(screen, "brand/logo", {.offset = {0, 660}}));

  const auto footer =
      kit::Column(screen, kit::kGap, {.anchor = Anchor::Bottom, .size = {840, kFit}, .margin = 48});
  // A fixed box keeps the word still while its dots come and go.
  loader->loadingText =
      kit::Text(footer, "Loading", kit::kHeading.Left(), {.offset = {20, 0}, .size = {250, kFit}});
  loader->sliderLoading = kit::Bar(footer, kit::Tone::Primary);
  loader->versionDisplay = kit::Text(footer, "", kit::kCaption, {.margin = {0, 48, 0, 0}});
  return loader;
}

}  // namespace

void BuildLoadingScene(Scene& scene) {
  BuildDataHolders(scene);
  BuildSoundController(scene);
  BuildLastingServices(scene);

  SceneObject& states = scene.Create("LoadingStates");
  const auto machine = states.Add<StateMachine>();
  machine->defaultState = states.AddChild("LoadingFlashState");
  machine->defaultState->Add<SLoadingFlashState>();
  const auto intro = BuildIntro(states.AddChild("IntroLoading"));
  const auto loading = BuildLoadingScreen(states.AddChild("FlashScreenLoading"));
  // This has to follow the builders, as a state added later would be missed. The default state is
  // switched off along with the others.
  for (SceneObject* state : states.Children()) state->SetActive(false);

  // Both loaders must exist by now, since each side of the link is made by its own builder.
  loading->intro = intro->intro;
  // A single iris is built and given to both loaders, so what one does to the mask the other sees.
  loading->uIMask = intro->uIMask = kit::Hidden(BuildIris(scene, Iris::Open));
}

}  // namespace quarnix
