#pragma once

#include <filesystem>

#include "engine/ports/InputQueue.h"
#include "engine/ports/Ports.h"
#include "engine/ports/Settings.h"
#include "host/SystemClock.h"
#include "host/ads/HouseAds.h"
#include "host/audio/SdlSoundOutput.h"
#include "host/files/DiskFolders.h"
#include "host/graphics/SdlDisplay.h"
#include "host/graphics/SdlRasterizer.h"
#include "host/graphics/ThreadedPictureDecoder.h"
#include "host/services/AnalyticsFile.h"
#include "host/services/CurlHttpClient.h"
#include "host/services/DesktopNotifier.h"
#include "host/services/GamepadHaptics.h"
#include "host/services/HttpRemoteConfig.h"
#include "host/services/LocalAttribution.h"
#include "host/services/SystemUrlOpener.h"
#include "host/video/TheoraDecoder.h"
#include "host/window/InputTranslator.h"
#include "host/window/Window.h"

namespace quarnix {

class Application;

/// The machine that a player plays on: the real ports, and the loop that runs an application on them.
class Desktop {
 public:
  struct Options {
    std::string title;
    /// The asset that the window and the notifications bear.
    std::string icon;
    /// Empty for the user's own.
    std::filesystem::path dataFolder;
    /// Empty for the shipped settings alone.
    std::filesystem::path settingsFile;
  };

  /// Throws, with a line for the player, when the game cannot run here.
  explicit Desktop(const Options& options);

  /// Tells the player why the game cannot start or go on: as "PROGRAM: MESSAGE" on standard error, for a
  /// terminal, and then, for a player who started it from a launcher, in a window under the title that waits
  /// until it is closed. Where there is no display there is only the line.
  static void Refuse(std::string_view program, const std::string& title, const std::string& message);

  Ports GetPorts();

  /// Runs frames until the window is closed, and leaves the application in the background.
  /// The application is also in the background whenever the window is minimised or without the focus.
  void Run(Application& application);

 private:
  void Handle(const SDL_Event& event, Application& application);

  DiskAssetFolder assets_;
  Settings settings_;
  DiskDataFolder data_;
  DeviceInfo device_;
  SystemClock clock_;
  SdlRasterizer rasterizer_;
  TheoraDecoder video_;
  Window window_;
  WindowDisplay display_;
  /// After the data folder, the rasterizer and the video decoder that its jobs use, and after the window,
  /// whose going shuts SDL down, so that its thread is joined before they go: a job still running at quit
  /// uses SDL.
  ThreadedPictureDecoder pictures_{rasterizer_};
  InputQueue input_;
  InputTranslator translator_;
  std::unique_ptr<SoundOutput> sound_ = OpenSoundOutput();
  GamepadHaptics haptics_;
  CurlHttpClient http_;
  DesktopNotifier notifier_;
  SystemUrlOpener urlOpener_;
  AnalyticsFile analytics_;
  LocalAttribution attribution_{analytics_};
  HttpRemoteConfig remoteConfig_{http_, settings_};
  HouseAdNetwork ads_;
  HouseNativeAds nativeAds_;
  bool closed_ = false;
};

}  // namespace quarnix
