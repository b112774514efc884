// The smallest game that shows whether the desktop's window, input and life cycle work: a red square on blue
// that follows a drag, and preferences that tell how far it has come.

#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Pointer.h"
#include "host/Desktop.h"

namespace quarnix {
namespace {

class Probe : public Component, public DragHandler {
  void OnFirstFrame() override { App().GetPreferences().SetFlag("Started", true); }
  void OnBackground() override { App().GetPreferences().SetFlag("InBackground", true); }
  void OnForeground() override { App().GetPreferences().SetFlag("InBackground", false); }
  void OnDrag(const Pointer& pointer) override {
    Widget::Of(Object()).SetPlace(PlaceOfPixel(pointer.position));
  }
};

void BuildProbe(Scene& scene) {
  const Ref<Canvas> canvas = AddCanvas(scene.Create("Canvas"));
  AddBackdrop(canvas, Color::Hex(0x0000FF));
  AddSolid(canvas, Color::Hex(0xFF0000), {.size = {200, 200}})->Object().Add<Probe>();
}

}  // namespace
}  // namespace quarnix

int main(int argc, char** argv) {
  using namespace quarnix;

  Desktop desktop({.title = "Probe", .icon = "art/brand/app_icon.svg", .dataFolder = argv[argc - 1]});
  Application application(desktop.GetPorts(), 1, {{"Probe", BuildProbe}});
  desktop.Run(application);
}
