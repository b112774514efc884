/*
 * Builds the real ports, lends them to an application and drives it until the window closes. Run
 * either draws a paced frame or, in the background, rests and looks for due reminders; after both
 * it empties the event queue through Handle. Focus and minimise events switch between the two
 * states, and input reaches the translator only in the foreground.
 */
#include "host/Desktop.h"

#include <SDL_events.h>
#include <fmt/core.h>

#include <cctype>
#include <cstdio>
#include <thread>

#include "engine/graphics/Graphics.h"
#include "engine/scene/Application.h"
#include "host/ThisDevice.h"
#include "host/files/SettingsFile.h"

namespace quarnix {
namespace {

/// How often a game in the background looks for reminders that are due.
constexpr int kRestMilliseconds = 500;

/// Holds the loop to 60 frames a second where the display does not.
class FramePacer {
 public:
  // After a 2 second stall the deadline is moved to one frame before now, so at most about one
  // frame is caught up instead of some 120. When a frame ends past its deadline the sleep returns
  // at once.
  void WaitForNextFrame() {
    // A late frame is made up for by the next one, but a long stall is not.
    next_ = std::max(next_ + kFrame, std::chrono::steady_clock::now() - kFrame);
    std::this_thread::sleep_until(next_);
  }

 private:
  static constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};

  std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
};

}  // namespace

// Members are built in the order of their declaration, so the assets are ready for the settings,
// the data folder for the device's id and the window for the display. The translator's lambda
// keeps this, so the object must stay where it is.
Desktop::Desktop(const Options& options)
    : settings_(LoadSettings(assets_, options.settingsFile)),
      data_(options.dataFolder.empty() ? DiskDataFolder::DefaultRoot() : options.dataFolder),
      device_(DescribeThisDevice(data_, QUARNIX_VERSION)),
      window_(options.title),
      display_(window_.Handle()),
      translator_(input_, [this](Vec2 point) { return display_.ToScreen(point); }),
      notifier_(options.title, assets_.Root() / options.icon),
      analytics_(data_.Root()) {
  // Without a rasterized icon the window simply goes without one.
  if (auto icon = rasterizer_.RasterizeSvg(assets_.Read(options.icon))) window_.SetIcon(std::move(*icon));
}

void Desktop::Refuse(std::string_view program, const std::string& title, const std::string& message) {
  fmt::print(stderr, "{}: {}\n", program, message);
  // The window below blocks until it is closed, so the line has to be out before it.
  std::fflush(stderr);
  // The line goes on from the program's name; the window's text stands alone, as a sentence.
  std::string sentence = message;
  // The cast is needed because toupper is undefined for negative char values.
  if (!sentence.empty()) sentence.front() = char(std::toupper(static_cast<unsigned char>(sentence.front())));
  ShowMessageWindow(title, sentence);
}

// The pointers are borrowed from this object, which must outlive whoever uses them.
Ports Desktop::GetPorts() {
  Ports ports;
  ports.settings = &settings_;
  ports.device = &device_;
  ports.clock = &clock_;
  ports.data = &data_;
  ports.assets = &assets_;
  ports.input = &input_;
  ports.display = &display_;
  ports.rasterizer = &rasterizer_;
  ports.pictures = &pictures_;
  ports.sound = sound_.get();
  ports.video = &video_;
  ports.http = &http_;
  ports.haptics = &haptics_;
  ports.notifier = &notifier_;
  ports.urlOpener = &urlOpener_;
  ports.analytics = &analytics_;
  ports.attribution = &attribution_;
  ports.remoteConfig = &remoteConfig_;
  ports.ads = &ads_;
  ports.nativeAds = &nativeAds_;
  return ports;
}

void Desktop::Run(Application& application) {
  FramePacer pacer;
  while (!closed_) {
    if (application.IsInBackground()) {
      notifier_.ShowDue(clock_.LocalNow());
      // With a null event SDL leaves what it finds in the queue, so the loop below still handles
      // it, and a returning focus ends the rest early.
      SDL_WaitEventTimeout(nullptr, kRestMilliseconds);
    } else {
      application.Frame();
      pacer.WaitForNextFrame();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, application);
  }
  application.GoToBackground();
}

void Desktop::Handle(const SDL_Event& event, Application& application) {
  if (event.type == SDL_QUIT) {
    closed_ = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED:
        // Comes first because input is dropped in the background: the release of a key held now
        // would never arrive.
        translator_.ReleaseAll();
        application.GoToBackground();
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        application.ReturnToForeground();
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        // No frames run in the background, so an uncovered or resized window has to be painted
        // here.
        if (application.IsInBackground()) application.GetGraphics().Paint();
        break;
      default:
        break;
    }
  } else if (!application.IsInBackground()) {
    translator_.Translate(event, window_.Size());
  }
}

}  // namespace quarnix
